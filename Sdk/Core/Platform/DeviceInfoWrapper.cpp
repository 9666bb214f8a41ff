/*
 * Passes each device-fact call straight on to the instance given at construction and returns what
 * comes back, with no caching, conversion or locking. Two calls for the same fact therefore reach
 * the wrapped instance twice and may differ. The constructor refuses a null instance, which is why
 * no forwarder checks the pointer. A class derived from this one can override a few facts and
 * inherit the rest, but calls that the wrapped instance makes on itself do not come back through
 * those overrides.
 */
#include "Sdk/Core/Platform/DeviceInfoWrapper.h"

#include <utility>

#include "Base/Exception.h"

namespace Qalvi::Core::Platform {

DeviceInfoWrapper::DeviceInfoWrapper(std::shared_ptr<DeviceInfoBase> wrappedInstance)
    : wrappedInstance_(std::move(wrappedInstance)) {
  // The test must read the member and not the parameter: the parameter has been moved from by now
  // and is always null, so testing it would reject every instance. Throwing here means that no
  // wrapper with a null pointer can exist.
  if (!wrappedInstance_) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'wrappedInstance')");
}

// The text answer is handed over as received; an answer that stands for "not known" is not
// replaced here.
DeviceText DeviceInfoWrapper::PersistentDataPath() { return wrappedInstance_->PersistentDataPath(); }
TriState DeviceInfoWrapper::AreRemoteNotificationsEnabled() {
  return wrappedInstance_->AreRemoteNotificationsEnabled();
}
TriState DeviceInfoWrapper::AreNotificationsDisplayed() { return wrappedInstance_->AreNotificationsDisplayed(); }
DeviceText DeviceInfoWrapper::CarrierName() { return wrappedInstance_->CarrierName(); }
DeviceText DeviceInfoWrapper::ConnectionType() { return wrappedInstance_->ConnectionType(); }
TriState DeviceInfoWrapper::IsAdTrackingEnabled() { return wrappedInstance_->IsAdTrackingEnabled(); }
DeviceText DeviceInfoWrapper::LocaleCode() { return wrappedInstance_->LocaleCode(); }
DeviceText DeviceInfoWrapper::PreferredLanguage() { return wrappedInstance_->PreferredLanguage(); }
DeviceText DeviceInfoWrapper::TimeZone() { return wrappedInstance_->TimeZone(); }
Qalvi::Core::Platform::FormFactor DeviceInfoWrapper::FormFactor() { return wrappedInstance_->FormFactor(); }
Util::ClientId DeviceInfoWrapper::ClientId() { return wrappedInstance_->ClientId(); }
DeviceText DeviceInfoWrapper::OperatingSystem() { return wrappedInstance_->OperatingSystem(); }
// The answer is not used to choose anything in this class: platform-specific facts are forwarded
// whatever the platform is.
Qalvi::Core::Platform::Platform DeviceInfoWrapper::Platform() { return wrappedInstance_->Platform(); }
DeviceText DeviceInfoWrapper::Manufacturer() { return wrappedInstance_->Manufacturer(); }
DeviceText DeviceInfoWrapper::DeviceModel() { return wrappedInstance_->DeviceModel(); }
DeviceText DeviceInfoWrapper::DeviceUniqueIdentifier() { return wrappedInstance_->DeviceUniqueIdentifier(); }
DeviceText DeviceInfoWrapper::UserAgent() { return wrappedInstance_->UserAgent(); }
DeviceText DeviceInfoWrapper::DeviceName() { return wrappedInstance_->DeviceName(); }
// The three memory figures are fetched by separate calls, so they can come from different moments,
// and nothing here makes current and remaining add up to the device total.
double DeviceInfoWrapper::DeviceMemoryMB() { return wrappedInstance_->DeviceMemoryMB(); }
double DeviceInfoWrapper::CurrentMemoryMB() { return wrappedInstance_->CurrentMemoryMB(); }
double DeviceInfoWrapper::RemainingMemoryMB() { return wrappedInstance_->RemainingMemoryMB(); }
// An empty optional stays empty; no default version is put in its place.
std::optional<Version> DeviceInfoWrapper::OperatingSystemVersion() {
  return wrappedInstance_->OperatingSystemVersion();
}
DeviceText DeviceInfoWrapper::GPUManufacturer() { return wrappedInstance_->GPUManufacturer(); }
Qalvi::Core::Platform::GPUArchitecture DeviceInfoWrapper::GPUArchitecture() {
  return wrappedInstance_->GPUArchitecture();
}
DeviceText DeviceInfoWrapper::GPUName() { return wrappedInstance_->GPUName(); }
// Numbers are not range-checked or clamped, so a negative or zero answer reaches the caller as it
// is.
std::int32_t DeviceInfoWrapper::GPUMemorySize() { return wrappedInstance_->GPUMemorySize(); }
Qalvi::Core::Platform::GPUMemoryType DeviceInfoWrapper::GPUMemoryType() { return wrappedInstance_->GPUMemoryType(); }
DeviceText DeviceInfoWrapper::GPUDriverVersion() { return wrappedInstance_->GPUDriverVersion(); }
DeviceText DeviceInfoWrapper::GPUDriverList() { return wrappedInstance_->GPUDriverList(); }
DeviceText DeviceInfoWrapper::GraphicsApiName() { return wrappedInstance_->GraphicsApiName(); }
DeviceText DeviceInfoWrapper::GraphicsApiVersion() { return wrappedInstance_->GraphicsApiVersion(); }
DeviceText DeviceInfoWrapper::GraphicsApiFeatureLevel() { return wrappedInstance_->GraphicsApiFeatureLevel(); }
// An empty optional and an optional holding an empty list remain two different answers, so callers
// should test for the optional first.
std::optional<std::vector<std::string>> DeviceInfoWrapper::AudioDevices() { return wrappedInstance_->AudioDevices(); }
DeviceText DeviceInfoWrapper::AudioPrimaryInputDevice() { return wrappedInstance_->AudioPrimaryInputDevice(); }
DeviceText DeviceInfoWrapper::AudioPrimaryOutputDevice() { return wrappedInstance_->AudioPrimaryOutputDevice(); }
DeviceText DeviceInfoWrapper::AudioPrimaryOutputChannels() { return wrappedInstance_->AudioPrimaryOutputChannels(); }
DeviceText DeviceInfoWrapper::CPUManufacturerName() { return wrappedInstance_->CPUManufacturerName(); }
DeviceText DeviceInfoWrapper::CPUArchitectureName() { return wrappedInstance_->CPUArchitectureName(); }
DeviceText DeviceInfoWrapper::CPUProcessorName() { return wrappedInstance_->CPUProcessorName(); }
std::int32_t DeviceInfoWrapper::CPUMaxClockSpeedInMhz() { return wrappedInstance_->CPUMaxClockSpeedInMhz(); }
std::int32_t DeviceInfoWrapper::CPUNumberOfPhysicalCores() { return wrappedInstance_->CPUNumberOfPhysicalCores(); }
std::int32_t DeviceInfoWrapper::CPUNumberOfLogicalCores() { return wrappedInstance_->CPUNumberOfLogicalCores(); }
// Returns the task itself without waiting for it, so the caller is the one who has to wait for the
// percentage.
sys::Task<std::int32_t> DeviceInfoWrapper::CPULoadPercentage() { return wrappedInstance_->CPULoadPercentage(); }
std::int32_t DeviceInfoWrapper::DeviceBatteryLevelPercentage() {
  return wrappedInstance_->DeviceBatteryLevelPercentage();
}
PowerMode DeviceInfoWrapper::DevicePowerMode() { return wrappedInstance_->DevicePowerMode(); }
BatteryChargingStatus DeviceInfoWrapper::DeviceBatteryChargingStatus() {
  return wrappedInstance_->DeviceBatteryChargingStatus();
}
std::int32_t DeviceInfoWrapper::DisplayCount() { return wrappedInstance_->DisplayCount(); }
// Size has const fields and cannot be assigned. Returning the call's result directly constructs it
// in the caller's place, so no assignment is needed.
std::optional<Size> DeviceInfoWrapper::VirtualScreenSize() { return wrappedInstance_->VirtualScreenSize(); }
std::optional<Size> DeviceInfoWrapper::MainDisplaySize() { return wrappedInstance_->MainDisplaySize(); }
std::optional<Size> DeviceInfoWrapper::MainDisplayPhysicalSize() { return wrappedInstance_->MainDisplayPhysicalSize(); }
// An empty optional is kept apart from a rectangle of zero size.
std::optional<Rect> DeviceInfoWrapper::MainDisplayNotchFrame() { return wrappedInstance_->MainDisplayNotchFrame(); }
float DeviceInfoWrapper::MainDisplayDpi() { return wrappedInstance_->MainDisplayDpi(); }
std::int32_t DeviceInfoWrapper::MainDisplayRefreshRate() { return wrappedInstance_->MainDisplayRefreshRate(); }
// Height and width are two independent calls and are not derived from MainDisplaySize, so a screen
// change between them can give a mixed pair.
std::int32_t DeviceInfoWrapper::ScreenHeight() { return wrappedInstance_->ScreenHeight(); }
std::int32_t DeviceInfoWrapper::ScreenWidth() { return wrappedInstance_->ScreenWidth(); }
// This is a separate fact from MainDisplayDpi, which is a float; neither is computed from the
// other here.
double DeviceInfoWrapper::ScreenDpi() { return wrappedInstance_->ScreenDpi(); }
std::optional<std::vector<PhysicalMemoryInfo>> DeviceInfoWrapper::PhysicalMemoryInfos() {
  return wrappedInstance_->PhysicalMemoryInfos();
}
// Has its own route to the wrapped instance and does not go through GetMemoryUtilizationInfo, so
// overriding one in a derived class leaves the other unchanged.
std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> DeviceInfoWrapper::MemoryUtilizationInfo() {
  return wrappedInstance_->MemoryUtilizationInfo();
}
// The mask is passed on unchanged, including None and combinations such as 18 (VideoUsedMemory
// with TotalUsedMemory); what it selects is up to the wrapped instance.
std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> DeviceInfoWrapper::GetMemoryUtilizationInfo(
    MemoryUtilizationCounters counters) {
  return wrappedInstance_->GetMemoryUtilizationInfo(counters);
}
float DeviceInfoWrapper::TemperatureInCelsius() { return wrappedInstance_->TemperatureInCelsius(); }
Qalvi::Core::Platform::ThermalState DeviceInfoWrapper::ThermalState() { return wrappedInstance_->ThermalState(); }
std::optional<std::vector<DeviceStorageInfo>> DeviceInfoWrapper::DeviceStorageInfos() {
  return wrappedInstance_->DeviceStorageInfos();
}
std::optional<std::vector<DeviceControllerInfo>> DeviceInfoWrapper::DeviceControllerInfos() {
  return wrappedInstance_->DeviceControllerInfos();
}
// The identifiers are neither stored nor masked here; each call asks the wrapped instance again.
DeviceText DeviceInfoWrapper::AndroidId() { return wrappedInstance_->AndroidId(); }
DeviceText DeviceInfoWrapper::GoogleAdvertisingId() { return wrappedInstance_->GoogleAdvertisingId(); }
DeviceText DeviceInfoWrapper::GoogleAppSetId() { return wrappedInstance_->GoogleAppSetId(); }

}  // namespace Qalvi::Core::Platform
