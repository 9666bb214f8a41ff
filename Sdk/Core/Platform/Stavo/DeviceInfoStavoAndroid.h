#pragma once
// The device information of this system: most facts come from the parent company's Java device class
// through the engine's bridge, a few are computed here (the data folder with a write probe, the app-set
// identifier, the Android version, the client platform id), the rest are the engine's. Initialize starts
// the advertising-identifier request, whose answer arrives on a platform thread.
//
// Registered by its full name, "Qalvi.Core.Platform.DeviceInfoStavoAndroid", for the builder to find.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoCommon.h"

namespace Qalvi::Core::Platform {

class DeviceInfoStavoAndroid : public DeviceInfoStavoCommon {
 public:
  static constexpr std::string_view UndefinedGoogleAdvertisingId = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* deviceInfoJavaClassName = "com.qalvi.core.platform.DeviceInfo";

  DeviceInfoStavoAndroid();

  void Initialize() override;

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
  DeviceText DeviceName() override;
  double DeviceMemoryMB() override;
  double CurrentMemoryMB() override;
  double RemainingMemoryMB() override;
  std::optional<Version> OperatingSystemVersion() override;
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
  std::optional<Size> MainDisplaySize() override;
  std::optional<Rect> MainDisplayNotchFrame() override;
  std::int32_t ScreenHeight() override;
  std::int32_t ScreenWidth() override;
  double ScreenDpi() override;
  std::optional<std::vector<std::string>> AudioDevices() override;
  DeviceText AudioPrimaryInputDevice() override;
  DeviceText AudioPrimaryOutputDevice() override;
  DeviceText AudioPrimaryOutputChannels() override;
  float TemperatureInCelsius() override;
  Qalvi::Core::Platform::ThermalState ThermalState() override;
  std::optional<std::vector<DeviceStorageInfo>> DeviceStorageInfos() override;
  DeviceText AndroidId() override;
  DeviceText GoogleAdvertisingId() override;
  DeviceText GoogleAppSetId() override;

 private:
  // The advertising answer, written by the platform thread and read by the fact readers; the two values
  // are always replaced together.
  class AdvertisingAnswer {
   public:
    void Store(std::string googleAdvertisingId, bool isAdTrackingEnabled);
    bool IsAdTrackingEnabled() const;
    std::optional<std::string> GoogleAdvertisingId() const;

   private:
    mutable std::mutex mutex_;
    bool isAdTrackingEnabled_ = false;
    std::optional<std::string> googleAdvertisingId_;
  };

  bool HasGooglePlayClientId();
  bool IsGooglePlayServicesAvailable() const;

  std::shared_ptr<AdvertisingAnswer> advertising_;
};

}  // namespace Qalvi::Core::Platform
