/*
 * Gives each identifier key one spelling, shared by the providers that register under it and the
 * links that read it.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::CoreCompliance {

struct PersonalDataKeys {
  static constexpr std::string_view DeviceIdKey = "device-id";
  static constexpr std::string_view PlatformAdvertisingIdKey = "platform-advertising-id";
  static constexpr std::string_view PlatformVendorIdKey = "platform-vendor-id";
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
