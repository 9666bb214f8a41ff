#pragma once
// The identifiers as analytics reads them, through the personal-data access service in the container.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataKeys.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class DataAccessLinks {
 public:
  static constexpr std::string_view DeviceIdKey = PersonalDataKeys::DeviceIdKey;
  static constexpr std::string_view PlatformAdvertisingIdKey = PersonalDataKeys::PlatformAdvertisingIdKey;
  static constexpr std::string_view PlatformVendorIdKey = PersonalDataKeys::PlatformVendorIdKey;

  // What callers use when an identifier may not be read.
  std::string DefaultDeviceId = "00000000-0000-0000-0000-000000000000";
  std::string DefaultPlatformAdvertisingId = "00000000-0000-0000-0000-000000000000";
  std::string DefaultPlatformVendorId = "00000000-0000-0000-0000-000000000000";

  // None unless the identifier reads as text; TVException 60400003 when the service is not loaded.
  std::optional<std::string> DeviceId() const { return Read(DeviceIdKey); }
  std::optional<std::string> PlatformAdvertisingId() const { return Read(PlatformAdvertisingIdKey); }
  std::optional<std::string> PlatformVendorId() const { return Read(PlatformVendorIdKey); }

 private:
  static std::optional<std::string> Read(std::string_view key);
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
