#pragma once
// The device information every caller talks to. It wraps one platform implementation and, for each fact:
// keeps the first good answer of a stable fact (identity, hardware, screen) for its whole life, so that
// the platform is asked once; rejects missing or invalid answers (none, empty, negative, NoValue) and
// every exception with a fixed fallback, so that no read ever throws; and logs every read and rejection
// under its own category. Facts that change while the program runs are asked every time.
//
// Not safe for concurrent readers: it is read on one thread (the main thread).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Core/Platform/DeviceInfoBase.h"

namespace Qalvi::Core::Platform {

class DeviceInfoCacheDecorator : public DeviceInfoBase {
 public:
  // The cached facts; each is "not cached" while it holds its initial marker.
  struct DeviceInfoCache {
    DeviceText PersistentDataPath;
    DeviceText CarrierName;
    DeviceText AndroidId;
    Qalvi::Core::Platform::FormFactor FormFactor = Qalvi::Core::Platform::FormFactor::NoValue;
    std::optional<Util::ClientId> ClientId;
    DeviceText OperatingSystem;
    std::optional<Version> OperatingSystemVersion;
    Qalvi::Core::Platform::Platform Platform = Qalvi::Core::Platform::Platform::NoValue;
    DeviceText Manufacturer;
    DeviceText DeviceModel;
    DeviceText DeviceUniqueIdentifier;
    DeviceText UserAgent;
    // Single precision although the fact is a double.
    float DeviceMemoryMB = -1;
    std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos;
    DeviceText CPUManufacturerName;
    DeviceText CPUArchitectureName;
    DeviceText CPUProcessorName;
    std::int32_t CPUMaxClockSpeedInMhz = 0;
    std::int32_t CPUNumberOfPhysicalCores = 0;
    std::int32_t CPUNumberOfLogicalCores = 0;
    DeviceText GPUManufacturer;
    Qalvi::Core::Platform::GPUArchitecture GPUArchitecture = Qalvi::Core::Platform::GPUArchitecture::NoValue;
    DeviceText GPUName;
    std::int32_t GPUMemorySize = -1;
    Qalvi::Core::Platform::GPUMemoryType GPUMemoryType = Qalvi::Core::Platform::GPUMemoryType::NoValue;
    DeviceText GPUDriverVersion;
    DeviceText GPUDriverList;
    DeviceText GraphicsApiName;
    DeviceText GraphicsApiVersion;
    DeviceText GraphicsApiFeatureLevel;
    double screenDPI = 0;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
  };

  // With `prePopulateCache`, asks at once for the persistent data path, the unique identifier and the
  // screen width, height and dpi, in that order. ArgumentNullException for a null instance.
  DeviceInfoCacheDecorator(std::shared_ptr<DeviceInfoBase> baseInstance, bool prePopulateCache);

  const std::shared_ptr<DeviceInfoBase>& BaseInstance() const { return baseInstance_; }

  DeviceText PersistentDataPath() override;
  TriState AreRemoteNotificationsEnabled() override;
  TriState AreNotificationsDisplayed() override;
  DeviceText CarrierName() override;
  DeviceText ConnectionType() override;
  TriState IsAdTrackingEnabled() override;
  DeviceText LocaleCode() override;
  DeviceText PreferredLanguage() override;
  DeviceText TimeZone() override;
  Qalvi::Core::Platform::FormFactor FormFactor() override;
  Util::ClientId ClientId() override;
  DeviceText OperatingSystem() override;
  Qalvi::Core::Platform::Platform Platform() override;
  DeviceText Manufacturer() override;
  DeviceText DeviceModel() override;
  DeviceText DeviceUniqueIdentifier() override;
  DeviceText UserAgent() override;
  DeviceText DeviceName() override;
  double DeviceMemoryMB() override;
  double CurrentMemoryMB() override;
  double RemainingMemoryMB() override;
  std::optional<Version> OperatingSystemVersion() override;
  DeviceText GPUManufacturer() override;
  Qalvi::Core::Platform::GPUArchitecture GPUArchitecture() override;
  DeviceText GPUName() override;
  std::int32_t GPUMemorySize() override;
  Qalvi::Core::Platform::GPUMemoryType GPUMemoryType() override;
  DeviceText GPUDriverVersion() override;
  DeviceText GPUDriverList() override;
  DeviceText GraphicsApiName() override;
  DeviceText GraphicsApiVersion() override;
  DeviceText GraphicsApiFeatureLevel() override;
  std::optional<std::vector<std::string>> AudioDevices() override;
  DeviceText AudioPrimaryInputDevice() override;
  DeviceText AudioPrimaryOutputDevice() override;
  DeviceText AudioPrimaryOutputChannels() override;
  DeviceText CPUManufacturerName() override;
  DeviceText CPUArchitectureName() override;
  DeviceText CPUProcessorName() override;
  std::int32_t CPUMaxClockSpeedInMhz() override;
  std::int32_t CPUNumberOfPhysicalCores() override;
  std::int32_t CPUNumberOfLogicalCores() override;
  sys::Task<std::int32_t> CPULoadPercentage() override;
  std::int32_t DeviceBatteryLevelPercentage() override;
  PowerMode DevicePowerMode() override;
  BatteryChargingStatus DeviceBatteryChargingStatus() override;
  std::int32_t DisplayCount() override;
  std::optional<Size> VirtualScreenSize() override;
  std::optional<Size> MainDisplaySize() override;
  std::optional<Size> MainDisplayPhysicalSize() override;
  std::optional<Rect> MainDisplayNotchFrame() override;
  float MainDisplayDpi() override;
  std::int32_t MainDisplayRefreshRate() override;
  std::int32_t ScreenHeight() override;
  std::int32_t ScreenWidth() override;
  double ScreenDpi() override;
  std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos() override;
  std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> MemoryUtilizationInfo() override;
  std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> GetMemoryUtilizationInfo(
      MemoryUtilizationCounters counters) override;
  float TemperatureInCelsius() override;
  Qalvi::Core::Platform::ThermalState ThermalState() override;
  std::optional<std::vector<DeviceStorageInfo>> DeviceStorageInfos() override;
  std::optional<std::vector<DeviceControllerInfo>> DeviceControllerInfos() override;
  DeviceText AndroidId() override;
  DeviceText GoogleAdvertisingId() override;
  DeviceText GoogleAppSetId() override;

  // Initialize is not overridden: the builder has initialised the wrapped instance already.

 private:
  void CachePersistDataPath();
  void CacheDeviceUniqueIdentifier();
  void CacheScreenWidth();
  void CacheScreenHeight();
  void CacheScreenDPI();

  const std::shared_ptr<DeviceInfoBase> baseInstance_;
  // {0} of every log message: the wrapped implementation's full type name.
  const std::string wrappedTypeName_;
  DeviceInfoCache cache_;
};

}  // namespace Qalvi::Core::Platform
