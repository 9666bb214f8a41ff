#pragma once
// Device-information doubles for the decorator and builder tests: a mock of every fact, and an
// implementation whose every fact throws.

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "Sdk/Core/Platform/DeviceInfoBase.h"

namespace Qalvi::Core::Platform::testing {

class DeviceInfoMock : public DeviceInfoBase {
 public:
  MOCK_METHOD(DeviceText, PersistentDataPath, (), (override));
  MOCK_METHOD(TriState, AreRemoteNotificationsEnabled, (), (override));
  MOCK_METHOD(TriState, AreNotificationsDisplayed, (), (override));
  MOCK_METHOD(DeviceText, CarrierName, (), (override));
  MOCK_METHOD(DeviceText, ConnectionType, (), (override));
  MOCK_METHOD(TriState, IsAdTrackingEnabled, (), (override));
  MOCK_METHOD(DeviceText, LocaleCode, (), (override));
  MOCK_METHOD(DeviceText, PreferredLanguage, (), (override));
  MOCK_METHOD(DeviceText, TimeZone, (), (override));
  MOCK_METHOD(Qalvi::Core::Platform::FormFactor, FormFactor, (), (override));
  MOCK_METHOD(Util::ClientId, ClientId, (), (override));
  MOCK_METHOD(DeviceText, OperatingSystem, (), (override));
  MOCK_METHOD(Qalvi::Core::Platform::Platform, Platform, (), (override));
  MOCK_METHOD(DeviceText, Manufacturer, (), (override));
  MOCK_METHOD(DeviceText, DeviceModel, (), (override));
  MOCK_METHOD(DeviceText, DeviceUniqueIdentifier, (), (override));
  MOCK_METHOD(DeviceText, UserAgent, (), (override));
  MOCK_METHOD(DeviceText, DeviceName, (), (override));
  MOCK_METHOD(double, DeviceMemoryMB, (), (override));
  MOCK_METHOD(double, CurrentMemoryMB, (), (override));
  MOCK_METHOD(double, RemainingMemoryMB, (), (override));
  MOCK_METHOD(std::optional<Version>, OperatingSystemVersion, (), (override));
  MOCK_METHOD(DeviceText, GPUManufacturer, (), (override));
  MOCK_METHOD(Qalvi::Core::Platform::GPUArchitecture, GPUArchitecture, (), (override));
  MOCK_METHOD(DeviceText, GPUName, (), (override));
  MOCK_METHOD(std::int32_t, GPUMemorySize, (), (override));
  MOCK_METHOD(Qalvi::Core::Platform::GPUMemoryType, GPUMemoryType, (), (override));
  MOCK_METHOD(DeviceText, GPUDriverVersion, (), (override));
  MOCK_METHOD(DeviceText, GPUDriverList, (), (override));
  MOCK_METHOD(DeviceText, GraphicsApiName, (), (override));
  MOCK_METHOD(DeviceText, GraphicsApiVersion, (), (override));
  MOCK_METHOD(DeviceText, GraphicsApiFeatureLevel, (), (override));
  MOCK_METHOD(std::optional<std::vector<std::string>>, AudioDevices, (), (override));
  MOCK_METHOD(DeviceText, AudioPrimaryInputDevice, (), (override));
  MOCK_METHOD(DeviceText, AudioPrimaryOutputDevice, (), (override));
  MOCK_METHOD(DeviceText, AudioPrimaryOutputChannels, (), (override));
  MOCK_METHOD(DeviceText, CPUManufacturerName, (), (override));
  MOCK_METHOD(DeviceText, CPUArchitectureName, (), (override));
  MOCK_METHOD(DeviceText, CPUProcessorName, (), (override));
  MOCK_METHOD(std::int32_t, CPUMaxClockSpeedInMhz, (), (override));
  MOCK_METHOD(std::int32_t, CPUNumberOfPhysicalCores, (), (override));
  MOCK_METHOD(std::int32_t, CPUNumberOfLogicalCores, (), (override));
  MOCK_METHOD(sys::Task<std::int32_t>, CPULoadPercentage, (), (override));
  MOCK_METHOD(std::int32_t, DeviceBatteryLevelPercentage, (), (override));
  MOCK_METHOD(PowerMode, DevicePowerMode, (), (override));
  MOCK_METHOD(BatteryChargingStatus, DeviceBatteryChargingStatus, (), (override));
  MOCK_METHOD(std::int32_t, DisplayCount, (), (override));
  MOCK_METHOD(std::optional<Size>, VirtualScreenSize, (), (override));
  MOCK_METHOD(std::optional<Size>, MainDisplaySize, (), (override));
  MOCK_METHOD(std::optional<Size>, MainDisplayPhysicalSize, (), (override));
  MOCK_METHOD(std::optional<Rect>, MainDisplayNotchFrame, (), (override));
  MOCK_METHOD(float, MainDisplayDpi, (), (override));
  MOCK_METHOD(std::int32_t, MainDisplayRefreshRate, (), (override));
  MOCK_METHOD(std::int32_t, ScreenHeight, (), (override));
  MOCK_METHOD(std::int32_t, ScreenWidth, (), (override));
  MOCK_METHOD(double, ScreenDpi, (), (override));
  MOCK_METHOD(std::optional<std::vector<PhysicalMemoryInfo>>, PhysicalMemoryInfos, (), (override));
  MOCK_METHOD(std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo>, MemoryUtilizationInfo, (), (override));
  MOCK_METHOD(std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo>, GetMemoryUtilizationInfo,
              (MemoryUtilizationCounters counters), (override));
  MOCK_METHOD(float, TemperatureInCelsius, (), (override));
  MOCK_METHOD(Qalvi::Core::Platform::ThermalState, ThermalState, (), (override));
  MOCK_METHOD(std::optional<std::vector<DeviceStorageInfo>>, DeviceStorageInfos, (), (override));
  MOCK_METHOD(std::optional<std::vector<DeviceControllerInfo>>, DeviceControllerInfos, (), (override));
  MOCK_METHOD(DeviceText, AndroidId, (), (override));
  MOCK_METHOD(DeviceText, GoogleAdvertisingId, (), (override));
  MOCK_METHOD(DeviceText, GoogleAppSetId, (), (override));
  MOCK_METHOD(void, Initialize, (), (override));
};

class ThrowingDeviceInfo : public DeviceInfoBase {
 public:
  DeviceText PersistentDataPath() override { throw Failure("PersistentDataPath"); }
  TriState AreRemoteNotificationsEnabled() override { throw Failure("AreRemoteNotificationsEnabled"); }
  TriState AreNotificationsDisplayed() override { throw Failure("AreNotificationsDisplayed"); }
  DeviceText CarrierName() override { throw Failure("CarrierName"); }
  DeviceText ConnectionType() override { throw Failure("ConnectionType"); }
  TriState IsAdTrackingEnabled() override { throw Failure("IsAdTrackingEnabled"); }
  DeviceText LocaleCode() override { throw Failure("LocaleCode"); }
  DeviceText PreferredLanguage() override { throw Failure("PreferredLanguage"); }
  DeviceText TimeZone() override { throw Failure("TimeZone"); }
  Qalvi::Core::Platform::FormFactor FormFactor() override { throw Failure("FormFactor"); }
  Util::ClientId ClientId() override { throw Failure("ClientId"); }
  DeviceText OperatingSystem() override { throw Failure("OperatingSystem"); }
  Qalvi::Core::Platform::Platform Platform() override { throw Failure("Platform"); }
  DeviceText Manufacturer() override { throw Failure("Manufacturer"); }
  DeviceText DeviceModel() override { throw Failure("DeviceModel"); }
  DeviceText DeviceUniqueIdentifier() override { throw Failure("DeviceUniqueIdentifier"); }
  DeviceText UserAgent() override { throw Failure("UserAgent"); }
  DeviceText DeviceName() override { throw Failure("DeviceName"); }
  double DeviceMemoryMB() override { throw Failure("DeviceMemoryMB"); }
  double CurrentMemoryMB() override { throw Failure("CurrentMemoryMB"); }
  double RemainingMemoryMB() override { throw Failure("RemainingMemoryMB"); }
  std::optional<Version> OperatingSystemVersion() override { throw Failure("OperatingSystemVersion"); }
  DeviceText GPUManufacturer() override { throw Failure("GPUManufacturer"); }
  Qalvi::Core::Platform::GPUArchitecture GPUArchitecture() override { throw Failure("GPUArchitecture"); }
  DeviceText GPUName() override { throw Failure("GPUName"); }
  std::int32_t GPUMemorySize() override { throw Failure("GPUMemorySize"); }
  Qalvi::Core::Platform::GPUMemoryType GPUMemoryType() override { throw Failure("GPUMemoryType"); }
  DeviceText GPUDriverVersion() override { throw Failure("GPUDriverVersion"); }
  DeviceText GPUDriverList() override { throw Failure("GPUDriverList"); }
  DeviceText GraphicsApiName() override { throw Failure("GraphicsApiName"); }
  DeviceText GraphicsApiVersion() override { throw Failure("GraphicsApiVersion"); }
  DeviceText GraphicsApiFeatureLevel() override { throw Failure("GraphicsApiFeatureLevel"); }
  std::optional<std::vector<std::string>> AudioDevices() override { throw Failure("AudioDevices"); }
  DeviceText AudioPrimaryInputDevice() override { throw Failure("AudioPrimaryInputDevice"); }
  DeviceText AudioPrimaryOutputDevice() override { throw Failure("AudioPrimaryOutputDevice"); }
  DeviceText AudioPrimaryOutputChannels() override { throw Failure("AudioPrimaryOutputChannels"); }
  DeviceText CPUManufacturerName() override { throw Failure("CPUManufacturerName"); }
  DeviceText CPUArchitectureName() override { throw Failure("CPUArchitectureName"); }
  DeviceText CPUProcessorName() override { throw Failure("CPUProcessorName"); }
  std::int32_t CPUMaxClockSpeedInMhz() override { throw Failure("CPUMaxClockSpeedInMhz"); }
  std::int32_t CPUNumberOfPhysicalCores() override { throw Failure("CPUNumberOfPhysicalCores"); }
  std::int32_t CPUNumberOfLogicalCores() override { throw Failure("CPUNumberOfLogicalCores"); }
  sys::Task<std::int32_t> CPULoadPercentage() override { throw Failure("CPULoadPercentage"); }
  std::int32_t DeviceBatteryLevelPercentage() override { throw Failure("DeviceBatteryLevelPercentage"); }
  PowerMode DevicePowerMode() override { throw Failure("DevicePowerMode"); }
  BatteryChargingStatus DeviceBatteryChargingStatus() override { throw Failure("DeviceBatteryChargingStatus"); }
  std::int32_t DisplayCount() override { throw Failure("DisplayCount"); }
  std::optional<Size> VirtualScreenSize() override { throw Failure("VirtualScreenSize"); }
  std::optional<Size> MainDisplaySize() override { throw Failure("MainDisplaySize"); }
  std::optional<Size> MainDisplayPhysicalSize() override { throw Failure("MainDisplayPhysicalSize"); }
  std::optional<Rect> MainDisplayNotchFrame() override { throw Failure("MainDisplayNotchFrame"); }
  float MainDisplayDpi() override { throw Failure("MainDisplayDpi"); }
  std::int32_t MainDisplayRefreshRate() override { throw Failure("MainDisplayRefreshRate"); }
  std::int32_t ScreenHeight() override { throw Failure("ScreenHeight"); }
  std::int32_t ScreenWidth() override { throw Failure("ScreenWidth"); }
  double ScreenDpi() override { throw Failure("ScreenDpi"); }
  std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos() override {
    throw Failure("PhysicalMemoryInfos");
  }
  std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> MemoryUtilizationInfo() override {
    throw Failure("MemoryUtilizationInfo");
  }
  std::optional<Qalvi::Core::Platform::MemoryUtilizationInfo> GetMemoryUtilizationInfo(
      MemoryUtilizationCounters) override {
    throw Failure("GetMemoryUtilizationInfo");
  }
  float TemperatureInCelsius() override { throw Failure("TemperatureInCelsius"); }
  Qalvi::Core::Platform::ThermalState ThermalState() override { throw Failure("ThermalState"); }
  std::optional<std::vector<DeviceStorageInfo>> DeviceStorageInfos() override { throw Failure("DeviceStorageInfos"); }
  std::optional<std::vector<DeviceControllerInfo>> DeviceControllerInfos() override {
    throw Failure("DeviceControllerInfos");
  }
  DeviceText AndroidId() override { throw Failure("AndroidId"); }
  DeviceText GoogleAdvertisingId() override { throw Failure("GoogleAdvertisingId"); }
  DeviceText GoogleAppSetId() override { throw Failure("GoogleAppSetId"); }

 private:
  static std::runtime_error Failure(const std::string& fact) { return std::runtime_error(fact + " is broken"); }
};

}  // namespace Qalvi::Core::Platform::testing
