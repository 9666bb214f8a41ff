/*
 * Defines the tracking-authorisation status with its two text forms: lower case for analytics, and
 * the member's own spelling through sys::EnumNames.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Base/TextForm.h"

namespace TovelGames::Framework::Services::CoreCompliance {

// The numbers equal those of Apple's ATTrackingManager.AuthorizationStatus, so they must not be
// reordered. A value-initialised status is NotDetermined.
enum class AppTrackingAuthorizationStatus : std::int32_t {
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3,
};

// The member's name in lower case, as analytics events carry it; the number for any other value.
std::string ToAnalyticsText(AppTrackingAuthorizationStatus status);

}  // namespace TovelGames::Framework::Services::CoreCompliance

// Kept beside the enum because a specialisation must be declared before its first use. Name yields
// an empty view for a number without a member, and a new member needs a case here as well as in
// ToAnalyticsText.
template <>
struct sys::EnumNames<TovelGames::Framework::Services::CoreCompliance::AppTrackingAuthorizationStatus> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(TovelGames::Framework::Services::CoreCompliance::AppTrackingAuthorizationStatus value) {
    using TovelGames::Framework::Services::CoreCompliance::AppTrackingAuthorizationStatus;
    switch (value) {
      case AppTrackingAuthorizationStatus::NotDetermined: return "NotDetermined";
      case AppTrackingAuthorizationStatus::Restricted: return "Restricted";
      case AppTrackingAuthorizationStatus::Denied: return "Denied";
      case AppTrackingAuthorizationStatus::Authorized: return "Authorized";
    }
    return {};
  }
};
