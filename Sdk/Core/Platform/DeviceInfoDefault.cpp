#include "Sdk/Core/Platform/DeviceInfoDefault.h"

#include "Base/Guid.h"
#include "Sdk/Core/Platform/CurrentLocale.h"
#include "Sdk/Core/Platform/DeviceInfoConstants.h"

namespace Qalvi::Core::Platform {

namespace qcp = ::Qalvi::Core::Platform;

namespace {

DeviceText Unknown() { return DeviceInfoConstants::UnknownValue(); }

}  // namespace

DeviceText DeviceInfoDefault::PersistentDataPath() { return std::string(); }
TriState DeviceInfoDefault::AreRemoteNotificationsEnabled() { return TriState::Unknown; }
TriState DeviceInfoDefault::AreNotificationsDisplayed() { return TriState::Unknown; }
DeviceText DeviceInfoDefault::CarrierName() { return Unknown(); }
DeviceText DeviceInfoDefault::ConnectionType() { return Unknown(); }
TriState DeviceInfoDefault::IsAdTrackingEnabled() { return TriState::Unknown; }
DeviceText DeviceInfoDefault::LocaleCode() { return CurrentCultureLocaleCode(); }
DeviceText DeviceInfoDefault::PreferredLanguage() { return CurrentCultureLocaleCode(); }

DeviceText DeviceInfoDefault::TimeZone() {
  try {
    auto id = LocalTimeZoneId();
    if (id.empty() || id == "Local") return Unknown();
    return id;
  } catch (...) {
    return Unknown();
  }
}

FormFactor DeviceInfoDefault::FormFactor() { return qcp::FormFactor::Unknown; }

Util::ClientId DeviceInfoDefault::ClientId() {
  return FormFactor() == qcp::FormFactor::Tablet ? Util::ClientId::AndroidTablet : Util::ClientId::AndroidPhone;
}

DeviceText DeviceInfoDefault::OperatingSystem() { return Unknown(); }
Platform DeviceInfoDefault::Platform() { return qcp::Platform::Unknown; }
DeviceText DeviceInfoDefault::Manufacturer() { return Unknown(); }
DeviceText DeviceInfoDefault::DeviceModel() { return Unknown(); }

DeviceText DeviceInfoDefault::DeviceUniqueIdentifier() {
  if (!deviceUniqueIdentifier_) deviceUniqueIdentifier_ = sys::Guid::NewGuid().ToString();
  return deviceUniqueIdentifier_;
}

DeviceText DeviceInfoDefault::UserAgent() { return Unknown(); }
DeviceText DeviceInfoDefault::DeviceName() { return Unknown(); }
double DeviceInfoDefault::DeviceMemoryMB() { return 0; }
double DeviceInfoDefault::CurrentMemoryMB() { return 0; }
double DeviceInfoDefault::RemainingMemoryMB() { return -1; }
std::optional<Version> DeviceInfoDefault::OperatingSystemVersion() { return std::nullopt; }
DeviceText DeviceInfoDefault::GPUManufacturer() { return Unknown(); }
GPUArchitecture DeviceInfoDefault::GPUArchitecture() { return qcp::GPUArchitecture::Unknown; }
DeviceText DeviceInfoDefault::GPUName() { return Unknown(); }
std::int32_t DeviceInfoDefault::GPUMemorySize() { return 0; }
GPUMemoryType DeviceInfoDefault::GPUMemoryType() { return qcp::GPUMemoryType::Unknown; }
DeviceText DeviceInfoDefault::GPUDriverVersion() { return Unknown(); }
DeviceText DeviceInfoDefault::GPUDriverList() { return Unknown(); }
DeviceText DeviceInfoDefault::GraphicsApiName() { return Unknown(); }
DeviceText DeviceInfoDefault::GraphicsApiVersion() { return Unknown(); }
DeviceText DeviceInfoDefault::GraphicsApiFeatureLevel() { return Unknown(); }
std::optional<std::vector<std::string>> DeviceInfoDefault::AudioDevices() { return std::vector<std::string>(); }
DeviceText DeviceInfoDefault::AudioPrimaryInputDevice() { return Unknown(); }
DeviceText DeviceInfoDefault::AudioPrimaryOutputDevice() { return Unknown(); }
DeviceText DeviceInfoDefault::AudioPrimaryOutputChannels() { return Unknown(); }
DeviceText DeviceInfoDefault::CPUManufacturerName() { return Unknown(); }
DeviceText DeviceInfoDefault::CPUArchitectureName() { return Unknown(); }
DeviceText DeviceInfoDefault::CPUProcessorName() { return Unknown(); }
std::int32_t DeviceInfoDefault::CPUMaxClockSpeedInMhz() { return 0; }
std::int32_t DeviceInfoDefault::CPUNumberOfPhysicalCores() { return 0; }
std::int32_t DeviceInfoDefault::CPUNumberOfLogicalCores() { return 0; }
sys::Task<std::int32_t> DeviceInfoDefault::CPULoadPercentage() { return sys::Task<>::FromResult(std::int32_t{-1}); }
std::int32_t DeviceInfoDefault::DeviceBatteryLevelPercentage() { return 0; }
PowerMode DeviceInfoDefault::DevicePowerMode() { return PowerMode::Unknown; }
BatteryChargingStatus DeviceInfoDefault::DeviceBatteryChargingStatus() { return BatteryChargingStatus::Unknown; }
std::int32_t DeviceInfoDefault::DisplayCount() { return 0; }
std::optional<Size> DeviceInfoDefault::VirtualScreenSize() { return Size(); }
std::optional<Size> DeviceInfoDefault::MainDisplaySize() { return Size(); }
std::optional<Size> DeviceInfoDefault::MainDisplayPhysicalSize() { return Size(); }
std::optional<Rect> DeviceInfoDefault::MainDisplayNotchFrame() { return Rect(); }
float DeviceInfoDefault::MainDisplayDpi() { return 0; }
std::int32_t DeviceInfoDefault::MainDisplayRefreshRate() { return 0; }
std::int32_t DeviceInfoDefault::ScreenHeight() { return 0; }
std::int32_t DeviceInfoDefault::ScreenWidth() { return 0; }
double DeviceInfoDefault::ScreenDpi() { return 0; }
std::optional<std::vector<PhysicalMemoryInfo>> DeviceInfoDefault::PhysicalMemoryInfos() {
  return std::vector<PhysicalMemoryInfo>();
}
std::optional<MemoryUtilizationInfo> DeviceInfoDefault::MemoryUtilizationInfo() { return qcp::MemoryUtilizationInfo(); }
std::optional<MemoryUtilizationInfo> DeviceInfoDefault::GetMemoryUtilizationInfo(MemoryUtilizationCounters) {
  return qcp::MemoryUtilizationInfo();
}
float DeviceInfoDefault::TemperatureInCelsius() { return 0; }
ThermalState DeviceInfoDefault::ThermalState() { return qcp::ThermalState::Unknown; }
std::optional<std::vector<DeviceStorageInfo>> DeviceInfoDefault::DeviceStorageInfos() {
  return std::vector<DeviceStorageInfo>();
}
std::optional<std::vector<DeviceControllerInfo>> DeviceInfoDefault::DeviceControllerInfos() {
  return std::vector<DeviceControllerInfo>();
}
DeviceText DeviceInfoDefault::AndroidId() { return Unknown(); }
DeviceText DeviceInfoDefault::GoogleAdvertisingId() { return Unknown(); }
DeviceText DeviceInfoDefault::GoogleAppSetId() { return Unknown(); }

}  // namespace Qalvi::Core::Platform
