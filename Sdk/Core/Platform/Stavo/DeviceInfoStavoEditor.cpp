/*
 * Answers device questions from engine facts where the editor's machine can give them (memory,
 * processor, screen) and from the system's locale and time zone; the remaining answers are fixed
 * placeholders. Three answers are built from other virtual methods of the same object: the
 * preferred language from the locale, the client id from the form factor and the processor's maker
 * from its name, so overriding a source changes them too. Nothing is cached here; engine facts are
 * asked for again on each call.
 */
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoEditor.h"

#include "Engine/Core/MachineFacts.h"
#include "Engine/Host/Screen.h"
#include "Sdk/Core/Platform/CurrentLocale.h"
#include "Sdk/Core/Platform/DeviceInfoConstants.h"

namespace Qalvi::Core::Platform {

namespace qcp = ::Qalvi::Core::Platform;

// TriState lets the editor answer neither yes nor no, so callers must handle Unknown as a third
// case.
TriState DeviceInfoStavoEditor::AreRemoteNotificationsEnabled() { return TriState::Unknown; }
TriState DeviceInfoStavoEditor::AreNotificationsDisplayed() { return TriState::Unknown; }
DeviceText DeviceInfoStavoEditor::CarrierName() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoEditor::ConnectionType() { return DeviceInfoConstants::UnknownValue(); }
TriState DeviceInfoStavoEditor::IsAdTrackingEnabled() { return TriState::Unknown; }
DeviceText DeviceInfoStavoEditor::LocaleCode() { return CurrentCultureLocaleCode(); }
DeviceText DeviceInfoStavoEditor::PreferredLanguage() { return LocaleCode(); }
DeviceText DeviceInfoStavoEditor::TimeZone() { return LocalTimeZoneId(); }
// Inside the class the plain name FormFactor finds this method, so the enum has to be reached
// through the qcp alias.
FormFactor DeviceInfoStavoEditor::FormFactor() { return qcp::FormFactor::Unknown; }

// With the form factor above this yields AndroidPhone; the tablet branch is taken only if a
// subclass overrides FormFactor.
Util::ClientId DeviceInfoStavoEditor::ClientId() {
  return FormFactor() == qcp::FormFactor::Tablet ? Util::ClientId::AndroidTablet : Util::ClientId::AndroidPhone;
}

DeviceText DeviceInfoStavoEditor::OperatingSystem() { return DeviceInfoConstants::UnknownValue(); }
Platform DeviceInfoStavoEditor::Platform() { return qcp::Platform::Android; }
DeviceText DeviceInfoStavoEditor::Manufacturer() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoEditor::DeviceModel() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoEditor::DeviceName() { return DeviceInfoConstants::UnknownValue(); }
double DeviceInfoStavoEditor::DeviceMemoryMB() { return stavo::Machine::Facts()->systemMemorySizeMB; }

// The engine's allocated heap, not the memory of the whole process. Converting to double before
// dividing keeps the fraction: 1,572,864 bytes give 1.5.
double DeviceInfoStavoEditor::CurrentMemoryMB() {
  return static_cast<double>(stavo::Machine::Facts()->heapAllocatedBytes()) / 1024 / 1024;
}

// Negative, so it can't be mistaken for a real amount; it replaces the common class's answer.
double DeviceInfoStavoEditor::RemainingMemoryMB() { return -1; }
std::optional<Version> DeviceInfoStavoEditor::OperatingSystemVersion() { return std::nullopt; }

// The first word of the processor's name: "Vendor Model 5" has its first blank at 6 and gives
// "Vendor". Without a blank, find returns npos and the whole name is given. A missing or unknown
// name is caught first, since the optional must not be dereferenced when empty.
DeviceText DeviceInfoStavoEditor::CPUManufacturerName() {
  const auto processor = CPUProcessorName();
  if (!processor || *processor == DeviceInfoConstants::UnknownValue()) return DeviceInfoConstants::UnknownValue();
  return processor->substr(0, processor->find(' '));
}

DeviceText DeviceInfoStavoEditor::CPUArchitectureName() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoEditor::CPUProcessorName() { return stavo::Machine::Facts()->processorType; }
std::int32_t DeviceInfoStavoEditor::CPUMaxClockSpeedInMhz() { return stavo::Machine::Facts()->processorFrequencyMHz; }
std::int32_t DeviceInfoStavoEditor::CPUNumberOfPhysicalCores() { return 0; }
std::int32_t DeviceInfoStavoEditor::CPUNumberOfLogicalCores() { return stavo::Machine::Facts()->processorCount; }
// The task is already complete, so awaiting it never waits. The explicit int32_t fixes the task's
// result type.
sys::Task<std::int32_t> DeviceInfoStavoEditor::CPULoadPercentage() { return sys::Task<>::FromResult(std::int32_t{-1}); }
std::int32_t DeviceInfoStavoEditor::ScreenHeight() { return stavo::Screen::height(); }
std::int32_t DeviceInfoStavoEditor::ScreenWidth() { return stavo::Screen::width(); }
double DeviceInfoStavoEditor::ScreenDpi() { return stavo::Screen::dpi(); }
// An empty list rather than nullopt: callers see a value that holds no modules.
std::optional<std::vector<PhysicalMemoryInfo>> DeviceInfoStavoEditor::PhysicalMemoryInfos() {
  return std::vector<PhysicalMemoryInfo>();
}
DeviceText DeviceInfoStavoEditor::AndroidId() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoEditor::GoogleAdvertisingId() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoEditor::GoogleAppSetId() { return DeviceInfoConstants::UnknownValue(); }

}  // namespace Qalvi::Core::Platform
