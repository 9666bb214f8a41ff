/*
 * Supplies the device facts that the engine itself knows, together with neutral answers (0,
 * Unknown, an empty list) for those it does not. Readers take the current machine facts through
 * one helper and convert a field or two, while screen size and density come from the engine's
 * screen. A platform class overrides what it can answer better, and because methods here call each
 * other virtually, such an override also changes the results derived from it. The device
 * identifier is the one value written back to storage.
 */
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoCommon.h"

#include <cmath>
#include <exception>
#include <limits>

#include "Base/Format.h"
#include "Base/Guid.h"
#include "Base/WhiteSpace.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/MachineFacts.h"
#include "Engine/Host/Screen.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Storage/PreferencesStore.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Platform/DeviceInfoConstants.h"
#include "Sdk/Core/Platform/Stavo/MemoryUtilizationRecorder.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Platform {

namespace qcp = ::Qalvi::Core::Platform;

namespace {

// The shared pointer keeps the facts alive, so methods that take references or views into them
// must hold it in a local variable for as long as they use them.
std::shared_ptr<const stavo::MachineFacts> Facts() { return stavo::Machine::Facts(); }

// An empty text counts as blank, since the loop finds nothing against it.
bool IsBlank(std::string_view text) {
  for (unsigned char c : text) {
    if (!sys::IsWhiteSpace(c)) return false;
  }
  return true;
}

}  // namespace

DeviceText DeviceInfoStavoCommon::PersistentDataPath() { return stavo::Application::persistentDataPath(); }

// A stored identifier wins; otherwise a new one is made and saved, so that later calls and runs
// find the same. If storing throws a PreferencesException, the new identifier is still returned,
// but a later call that finds no key will make a different one.
DeviceText DeviceInfoStavoCommon::DeviceUniqueIdentifier() {
  if (stavo::Valstash::HasKey(deviceIdKey)) return stavo::Valstash::GetString(deviceIdKey);
  const std::string identifier = sys::Guid::NewGuid().ToString();
  try {
    stavo::Valstash::SetString(deviceIdKey, identifier);
    stavo::Valstash::Save();
  } catch (const stavo::PreferencesException&) {
    QLogger::Log<DeviceInfoStavoCommonLog>::Error(
        std::current_exception(), R"(msg="Caught exception" class="DeviceInfoStavoCommon" key="{0}" value="{1}")",
        deviceIdKey, identifier);
  }
  return identifier;
}

DeviceText DeviceInfoStavoCommon::UserAgent() {
  const auto facts = Facts();
  return sys::Format("{0}/{1} @{2}; U; {3}; {4}_", stavo::Application::productName(), stavo::Application::version(),
                     stavo::OperatingSystemFamilyName(facts->operatingSystemFamily), facts->operatingSystem,
                     facts->deviceModel);
}

double DeviceInfoStavoCommon::RemainingMemoryMB() { return 0; }

std::int32_t DeviceInfoStavoCommon::DeviceBatteryLevelPercentage() {
  // The level is a fraction: 0.5 gives 50. The cast drops what is left after the point and does
  // not round.
  return static_cast<std::int32_t>(Facts()->battery().level * 100.0f);
}

PowerMode DeviceInfoStavoCommon::DevicePowerMode() { return PowerMode::Unknown; }

BatteryChargingStatus DeviceInfoStavoCommon::DeviceBatteryChargingStatus() {
  // Four engine states are folded into two: a full battery counts as charging, and one that is
  // plugged in but not charging counts as discharging.
  switch (Facts()->battery().status) {
    case stavo::BatteryStatus::Charging:
    case stavo::BatteryStatus::Full:
      return BatteryChargingStatus::Charging;
    case stavo::BatteryStatus::Discharging:
    case stavo::BatteryStatus::NotCharging:
      return BatteryChargingStatus::Discharging;
    case stavo::BatteryStatus::Unknown:
      break;
  }
  return BatteryChargingStatus::Unknown;
}

DeviceText DeviceInfoStavoCommon::GPUManufacturer() { return Facts()->graphics.deviceVendor; }
GPUArchitecture DeviceInfoStavoCommon::GPUArchitecture() { return qcp::GPUArchitecture::Unknown; }
DeviceText DeviceInfoStavoCommon::GPUName() { return Facts()->graphics.deviceName; }
std::int32_t DeviceInfoStavoCommon::GPUMemorySize() { return Facts()->graphics.memorySizeMB; }
GPUMemoryType DeviceInfoStavoCommon::GPUMemoryType() { return qcp::GPUMemoryType::Unknown; }
DeviceText DeviceInfoStavoCommon::GPUDriverVersion() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoCommon::GPUDriverList() { return DeviceInfoConstants::UnknownValue(); }

DeviceText DeviceInfoStavoCommon::GraphicsApiName() {
  using stavo::GraphicsDeviceType;
  // Groups the engine's device types into API families, so different Direct3D versions and
  // consoles share one name. There is no default label, which lets compiler warnings point out a
  // type that was added but not placed.
  switch (Facts()->graphics.deviceType) {
    case GraphicsDeviceType::Direct3D11:
    case GraphicsDeviceType::Direct3D12:
    case GraphicsDeviceType::XboxOne:
    case GraphicsDeviceType::XboxOneD3D12:
    case GraphicsDeviceType::GameCoreXboxOne:
    case GraphicsDeviceType::GameCoreXboxSeries:
      return std::string("direct_3d");
    case GraphicsDeviceType::OpenGLES2:
    case GraphicsDeviceType::OpenGLES3:
    case GraphicsDeviceType::OpenGLCore:
      return std::string("open_gl");
    case GraphicsDeviceType::Metal:
      return std::string("metal");
    case GraphicsDeviceType::Vulkan:
      return std::string("vulkan");
    case GraphicsDeviceType::Switch:
      return std::string("switch");
    case GraphicsDeviceType::PlayStation4:
    case GraphicsDeviceType::PlayStation5:
    case GraphicsDeviceType::PlayStation5NGGC:
      return std::string("playstation");
    case GraphicsDeviceType::Null:
    case GraphicsDeviceType::WebGPU:
      break;
  }
  return DeviceInfoConstants::UnknownValue();
}

// Returns the first word that parses as a number, in its original spelling: "OpenGL ES 3.2" gives
// "3.2". Without such a word the result is the unknown value.
DeviceText DeviceInfoStavoCommon::GraphicsApiVersion() {
  const auto facts = Facts();
  const std::string_view version = facts->graphics.deviceVersion;
  for (std::size_t start = 0; start <= version.size();) {
    // For the last word find gives npos, which min turns into the text's length. start then
    // becomes length + 1 and ends the loop, so substr never gets a start beyond the end.
    const std::size_t blank = std::min(version.find(' ', start), version.size());
    const std::string_view word = version.substr(start, blank - start);
    double number = 0;
    if (Util::StringUtil::TryParseInvariant(word, number)) return std::string(word);
    start = blank + 1;
  }
  return DeviceInfoConstants::UnknownValue();
}

// Takes the text between the first "[" and the next "]": "Direct3D 11.0 [level 11.1]" gives "level
// 11.1". A blank text or a missing bracket gives the unknown value.
DeviceText DeviceInfoStavoCommon::GraphicsApiFeatureLevel() {
  const auto facts = Facts();
  const std::string_view version = facts->graphics.deviceVersion;
  if (IsBlank(version)) return DeviceInfoConstants::UnknownValue();
  const std::size_t open = version.find('[');
  if (open == std::string_view::npos) return DeviceInfoConstants::UnknownValue();
  const std::size_t close = version.find(']', open + 1);
  if (close == std::string_view::npos) return DeviceInfoConstants::UnknownValue();
  return std::string(version.substr(open + 1, close - open - 1));
}

std::optional<std::vector<std::string>> DeviceInfoStavoCommon::AudioDevices() { return std::vector<std::string>(); }
DeviceText DeviceInfoStavoCommon::AudioPrimaryInputDevice() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoCommon::AudioPrimaryOutputDevice() { return DeviceInfoConstants::UnknownValue(); }
DeviceText DeviceInfoStavoCommon::AudioPrimaryOutputChannels() { return DeviceInfoConstants::UnknownValue(); }

std::optional<std::vector<PhysicalMemoryInfo>> DeviceInfoStavoCommon::PhysicalMemoryInfos() {
  return std::vector<PhysicalMemoryInfo>();
}

std::optional<MemoryUtilizationInfo> DeviceInfoStavoCommon::MemoryUtilizationInfo() {
  return GetMemoryUtilizationInfo(MemoryUtilizationCounters::All);
}

std::optional<MemoryUtilizationInfo> DeviceInfoStavoCommon::GetMemoryUtilizationInfo(
    MemoryUtilizationCounters counters) {
  // The recorder lives for this one call and must be used in this order: set up for the chosen
  // counters, read, then dispose. The result is taken before the disposal and returned after it.
  MemoryUtilizationRecorder recorder;
  recorder.PerformanceMemoryUtilizationInit(counters);
  auto info = recorder.GetPerformanceMemoryUtilization();
  recorder.PerformanceMemoryUtilizationDispose();
  return info;
}

std::int32_t DeviceInfoStavoCommon::DisplayCount() { return Facts()->display.displayCount; }

// A virtual call, so a platform's own main display size is also the answer here.
std::optional<Size> DeviceInfoStavoCommon::VirtualScreenSize() { return MainDisplaySize(); }

// The headless screen is the main display.
std::optional<Size> DeviceInfoStavoCommon::MainDisplaySize() {
  return Size(static_cast<float>(stavo::Screen::width()), static_cast<float>(stavo::Screen::height()));
}

// Pixels divided by dots per inch give inches: 1080 by 2400 at 400 dpi is 2.7 by 6. A density of 0
// would divide by zero, so it gives a default Size, as does a missing display size.
std::optional<Size> DeviceInfoStavoCommon::MainDisplayPhysicalSize() {
  const auto size = MainDisplaySize();
  const float dpi = MainDisplayDpi();
  if (!size || dpi == 0) return Size();
  return Size(size->Width / dpi, size->Height / dpi);
}

std::optional<Rect> DeviceInfoStavoCommon::MainDisplayNotchFrame() {
  const auto facts = Facts();
  const auto& cutouts = facts->display.cutouts;
  // No cutout gives a default Rect, not an empty optional. With several cutouts only the first is
  // reported.
  if (cutouts.empty()) return Rect();
  const auto& first = cutouts.front();
  return Rect(first.x, first.y, first.width, first.height);
}

float DeviceInfoStavoCommon::MainDisplayDpi() { return stavo::Screen::dpi(); }

// A denominator of 0 has no rate; 0 says so.
std::int32_t DeviceInfoStavoCommon::MainDisplayRefreshRate() {
  const auto rate = Facts()->display.refreshRate;
  if (rate.denominator == 0) return 0;
  // The rate is a fraction, and the result is cut to whole hertz: 60000/1001 is about 59.94 and
  // gives 59.
  const double hertz = static_cast<double>(rate.numerator) / static_cast<double>(rate.denominator);
  // A rate too large for 32 bits is answered with 0, the same as no rate, because the cast below
  // would be undefined for it.
  if (hertz >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return 0;
  return static_cast<std::int32_t>(hertz);
}

float DeviceInfoStavoCommon::TemperatureInCelsius() { return 0; }
ThermalState DeviceInfoStavoCommon::ThermalState() { return qcp::ThermalState::Unknown; }

std::optional<std::vector<DeviceStorageInfo>> DeviceInfoStavoCommon::DeviceStorageInfos() {
  return std::vector<DeviceStorageInfo>();
}

// Lists the mouse, then touch, then one entry for each joystick name. Mouse and touch are mere
// presence flags in the engine's facts, so they carry the unknown value as their name. With no
// device at all the list is empty but present.
std::optional<std::vector<DeviceControllerInfo>> DeviceInfoStavoCommon::DeviceControllerInfos() {
  const auto facts = Facts();
  const auto& input = facts->input;
  const std::string legacy(DeviceInfoApiMethod::StavoLegacyInputManager);
  std::vector<DeviceControllerInfo> controllers;
  if (input.mousePresent) controllers.emplace_back(DeviceControllerType::Mouse, DeviceInfoConstants::UnknownValue(), legacy);
  if (input.touchSupported) controllers.emplace_back(DeviceControllerType::Touch, DeviceInfoConstants::UnknownValue(), legacy);
  for (const auto& name : input.joystickNames)
    controllers.emplace_back(DeviceControllerType::GameController, name, legacy);
  return controllers;
}

}  // namespace Qalvi::Core::Platform
