/*
 * Declares a pass-through base for decorators over DeviceInfoBase: a derived class overrides the
 * facts it wants to change, and the others go on to the wrapped instance. Since Initialize stays
 * with the wrapper, calling it here does not initialise the wrapped instance, which has to be set
 * up separately if it needs that. A virtual method added to DeviceInfoBase with a body of its own
 * also needs a forwarder here, or the wrapper would silently answer with the base version.
 */
#pragma once
// Answers every fact and operation with the wrapped instance's answer; failures pass through.
// Initialize is not forwarded.

#include <memory>

#include "Sdk/Core/Platform/DeviceInfoBase.h"

namespace Qalvi::Core::Platform {

class DeviceInfoWrapper : public DeviceInfoBase {
 public:
  // Throws ArgumentNullException for a null pointer. Being explicit, it keeps a shared_ptr from
  // turning into a wrapper unnoticed.
  explicit DeviceInfoWrapper(std::shared_ptr<DeviceInfoBase> wrappedInstance);

  // The override keyword turns a signature that drifts from DeviceInfoBase into a compile error
  // instead of a new, unrelated method.
  DeviceText PersistentDataPath() override;
  TriState AreRemoteNotificationsEnabled() override;
  TriState AreNotificationsDisplayed() override;
  DeviceText CarrierName() override;
  DeviceText ConnectionType() override;
  TriState IsAdTrackingEnabled() override;
  DeviceText LocaleCode() override;
  DeviceText PreferredLanguage() override;
  DeviceText TimeZone() override;
  // The return type is fully qualified because the method has the enumeration's name, which inside
  // the class then means the method.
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

 private:
  // Shared ownership keeps the wrapped instance alive at least as long as the wrapper. It is
  // private, so derived classes reach the instance through the forwarders, for example by calling
  // DeviceInfoWrapper::TimeZone() from their own override.
  std::shared_ptr<DeviceInfoBase> wrappedInstance_;
};

}  // namespace Qalvi::Core::Platform
