#pragma once

#include <cstdint>
#include <string>

namespace TovelGames::Framework::Services::CoreCompliance {

enum class AppTrackingAuthorizationStatus : std::int32_t {
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3,
};

// The member's name in lower case, as analytics events carry it; the number for any other value.
std::string ToAnalyticsText(AppTrackingAuthorizationStatus status);

}  // namespace TovelGames::Framework::Services::CoreCompliance
