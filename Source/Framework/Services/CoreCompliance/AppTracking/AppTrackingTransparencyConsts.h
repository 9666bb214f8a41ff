#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::CoreCompliance {

struct AppTrackingTransparencyConsts {
  static constexpr std::string_view SdkVersion = "1.1.4";
  // The persistent scene object that hosts the platform script.
  static constexpr std::string_view ObjectName = "AppTrackingTransparency";
};

struct ComplianceServiceNames {
  static constexpr std::string_view AppleAppTrackingTransparency = "Apple-AppTrackingTransparency";
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
