#pragma once
// The facts the engine itself can tell on every platform: the data folder, the installation's
// identifier kept in the engine's preferences, the user agent, graphics, displays, battery, input
// controllers and memory counters. The rest is left to the platform's subclass. Main thread only.

#include <string_view>

#include "Sdk/Core/Platform/DeviceInfoBase.h"

namespace Qalvi::Core::Platform {

// Gives the identifier's error records their category.
class DeviceInfoStavoCommonLog {};

class DeviceInfoStavoCommon : public DeviceInfoBase {
 public:
  // The identifier's key in the engine's preferences.
  static constexpr std::string_view deviceIdKey = "Qalvi_Core_StavoUtil_DeviceInfo_DeviceUniqueIdentifierKey";

  DeviceText PersistentDataPath() override;
  // Created and stored on the first start; a failed store is logged and the new identifier still given.
  DeviceText DeviceUniqueIdentifier() override;
  DeviceText UserAgent() override;
  double RemainingMemoryMB() override;
  std::int32_t DeviceBatteryLevelPercentage() override;
  PowerMode DevicePowerMode() override;
  BatteryChargingStatus DeviceBatteryChargingStatus() override;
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
  std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos() override;
  std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> MemoryUtilizationInfo() override;
  std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> GetMemoryUtilizationInfo(
      MemoryUtilizationCounters counters) override;
  std::int32_t DisplayCount() override;
  std::optional<Size> VirtualScreenSize() override;
  std::optional<Size> MainDisplaySize() override;
  std::optional<Size> MainDisplayPhysicalSize() override;
  std::optional<Rect> MainDisplayNotchFrame() override;
  float MainDisplayDpi() override;
  std::int32_t MainDisplayRefreshRate() override;
  float TemperatureInCelsius() override;
  Qalvi::Core::Platform::ThermalState ThermalState() override;
  std::optional<std::vector<DeviceStorageInfo>> DeviceStorageInfos() override;
  std::optional<std::vector<DeviceControllerInfo>> DeviceControllerInfos() override;
};

}  // namespace Qalvi::Core::Platform
