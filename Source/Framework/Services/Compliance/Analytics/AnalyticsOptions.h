#pragma once
// Which moments of a dialog reach the compliance funnel, and as which funnel.

#include <cstdint>

#include "Base/Flags.h"

namespace TovelGames::Framework::Services::Compliance {

enum class AnalyticsOptions : std::uint32_t {
  NoTracking = 0,
  OnOpen = 1,
  OnDismiss = 4,
  // Report to the age-gate funnel instead of the GDPR funnel.
  AgeGateTracking = 8,
  Default = 5,
};

SYS_FLAGS(AnalyticsOptions)

}  // namespace TovelGames::Framework::Services::Compliance
