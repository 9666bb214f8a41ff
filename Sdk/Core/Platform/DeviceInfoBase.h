#pragma once
// The device and its platform, as one abstract set of facts. Implementations answer what their platform
// can tell; callers read them through DeviceInfoCacheDecorator, which never throws, caches the stable
// facts and answers "Unknown" (or the fact's other fallback) where the platform could not.
//
// A textual fact is none where the platform gave no text at all; the decorator keeps that apart from an
// empty text, since it rejects them differently.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Ids/ClientId.h"
#include "Sdk/Core/Platform/DeviceInfoEnums.h"
#include "Sdk/Core/Platform/DeviceInfoRecords.h"
#include "Sdk/Core/Platform/Version.h"

namespace Qalvi::Core::Platform {

using DeviceText = std::optional<std::string>;

class DeviceInfoBase {
 public:
  DeviceInfoBase() = default;
  DeviceInfoBase(const DeviceInfoBase&) = delete;
  DeviceInfoBase& operator=(const DeviceInfoBase&) = delete;
  virtual ~DeviceInfoBase() = default;

  virtual DeviceText PersistentDataPath() = 0;
  virtual TriState AreRemoteNotificationsEnabled() = 0;
  virtual TriState AreNotificationsDisplayed() = 0;
  virtual DeviceText CarrierName() = 0;
  virtual DeviceText ConnectionType() = 0;
  // The inverse of limit-ad-tracking.
  virtual TriState IsAdTrackingEnabled() = 0;
  // Such as "en-US".
  virtual DeviceText LocaleCode() = 0;
  virtual DeviceText PreferredLanguage() = 0;
  virtual DeviceText TimeZone() = 0;
  virtual Qalvi::Core::Platform::FormFactor FormFactor() = 0;
  // The parent company's client platform id of this device.
  virtual Util::ClientId ClientId() = 0;
  // Name and version.
  virtual DeviceText OperatingSystem() = 0;
  virtual Qalvi::Core::Platform::Platform Platform() = 0;
  virtual DeviceText Manufacturer() = 0;
  virtual DeviceText DeviceModel() = 0;
  // Of this installation, stable across starts.
  virtual DeviceText DeviceUniqueIdentifier() = 0;
  virtual DeviceText UserAgent() = 0;
  virtual DeviceText DeviceName() = 0;
  virtual double DeviceMemoryMB() = 0;
  virtual double CurrentMemoryMB() = 0;
  virtual double RemainingMemoryMB() = 0;
  virtual std::optional<Version> OperatingSystemVersion() = 0;
  virtual DeviceText GPUManufacturer() = 0;
  virtual Qalvi::Core::Platform::GPUArchitecture GPUArchitecture() = 0;
  virtual DeviceText GPUName() = 0;
  // Megabytes.
  virtual std::int32_t GPUMemorySize() = 0;
  virtual Qalvi::Core::Platform::GPUMemoryType GPUMemoryType() = 0;
  virtual DeviceText GPUDriverVersion() = 0;
  virtual DeviceText GPUDriverList() = 0;
  virtual DeviceText GraphicsApiName() = 0;
  virtual DeviceText GraphicsApiVersion() = 0;
  virtual DeviceText GraphicsApiFeatureLevel() = 0;
  virtual std::optional<std::vector<std::string>> AudioDevices() = 0;
  virtual DeviceText AudioPrimaryInputDevice() = 0;
  virtual DeviceText AudioPrimaryOutputDevice() = 0;
  virtual DeviceText AudioPrimaryOutputChannels() = 0;
  virtual DeviceText CPUManufacturerName() = 0;
  virtual DeviceText CPUArchitectureName() = 0;
  virtual DeviceText CPUProcessorName() = 0;
  virtual std::int32_t CPUMaxClockSpeedInMhz() = 0;
  virtual std::int32_t CPUNumberOfPhysicalCores() = 0;
  virtual std::int32_t CPUNumberOfLogicalCores() = 0;
  // Percent; -1 when unknown.
  virtual sys::Task<std::int32_t> CPULoadPercentage() = 0;
  virtual std::int32_t DeviceBatteryLevelPercentage() = 0;
  virtual PowerMode DevicePowerMode() = 0;
  virtual BatteryChargingStatus DeviceBatteryChargingStatus() = 0;
  virtual std::int32_t DisplayCount() = 0;
  // Pixels.
  virtual std::optional<Size> VirtualScreenSize() = 0;
  virtual std::optional<Size> MainDisplaySize() = 0;
  // Inches.
  virtual std::optional<Size> MainDisplayPhysicalSize() = 0;
  // The display cut-out, pixels.
  virtual std::optional<Rect> MainDisplayNotchFrame() = 0;
  virtual float MainDisplayDpi() = 0;
  // Hertz.
  virtual std::int32_t MainDisplayRefreshRate() = 0;
  virtual std::int32_t ScreenHeight() = 0;
  virtual std::int32_t ScreenWidth() = 0;
  virtual double ScreenDpi() = 0;
  virtual std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos() = 0;
  // GetMemoryUtilizationInfo with All.
  virtual std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> MemoryUtilizationInfo() = 0;
  virtual std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> GetMemoryUtilizationInfo(
      MemoryUtilizationCounters counters) = 0;
  virtual float TemperatureInCelsius() = 0;
  virtual Qalvi::Core::Platform::ThermalState ThermalState() = 0;
  virtual std::optional<std::vector<DeviceStorageInfo>> DeviceStorageInfos() = 0;
  virtual std::optional<std::vector<DeviceControllerInfo>> DeviceControllerInfos() = 0;
  virtual DeviceText AndroidId() = 0;
  virtual DeviceText GoogleAdvertisingId() = 0;
  virtual DeviceText GoogleAppSetId() = 0;

  // Starts an implementation's background work; nothing by default.
  virtual void Initialize() {}
};

}  // namespace Qalvi::Core::Platform
