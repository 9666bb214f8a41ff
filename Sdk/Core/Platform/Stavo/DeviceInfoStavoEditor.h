/*
 * Declares the most derived layer of the device information for the editor. It supplies the phone,
 * locale, processor and screen answers that the common class doesn't declare, and overrides two
 * that it does, the remaining memory and the list of memory modules. Graphics, battery, display,
 * audio and the stored identifier are inherited.
 */
#pragma once
// The device information when running inside the engine's editor: the engine's own facts about the
// machine, "Unknown" for what only a phone could tell.

#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoCommon.h"

namespace Qalvi::Core::Platform {

class DeviceInfoStavoEditor : public DeviceInfoStavoCommon {
 public:
  TriState AreRemoteNotificationsEnabled() override;
  TriState AreNotificationsDisplayed() override;
  DeviceText CarrierName() override;
  DeviceText ConnectionType() override;
  TriState IsAdTrackingEnabled() override;
  DeviceText LocaleCode() override;
  DeviceText PreferredLanguage() override;
  DeviceText TimeZone() override;
  // Qualified because the method shares its name with the enum, and within the class the plain
  // name would mean the method. Platform below needs the same.
  Qalvi::Core::Platform::FormFactor FormFactor() override;
  Util::ClientId ClientId() override;
  DeviceText OperatingSystem() override;
  Qalvi::Core::Platform::Platform Platform() override;
  DeviceText Manufacturer() override;
  DeviceText DeviceModel() override;
  DeviceText DeviceName() override;
  double DeviceMemoryMB() override;
  double CurrentMemoryMB() override;
  // Replaces the common class's version, so a change there doesn't reach the editor.
  double RemainingMemoryMB() override;
  std::optional<Version> OperatingSystemVersion() override;
  DeviceText CPUManufacturerName() override;
  DeviceText CPUArchitectureName() override;
  DeviceText CPUProcessorName() override;
  std::int32_t CPUMaxClockSpeedInMhz() override;
  std::int32_t CPUNumberOfPhysicalCores() override;
  std::int32_t CPUNumberOfLogicalCores() override;
  sys::Task<std::int32_t> CPULoadPercentage() override;
  std::int32_t ScreenHeight() override;
  std::int32_t ScreenWidth() override;
  double ScreenDpi() override;
  std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos() override;
  DeviceText AndroidId() override;
  DeviceText GoogleAdvertisingId() override;
  DeviceText GoogleAppSetId() override;
};

}  // namespace Qalvi::Core::Platform
