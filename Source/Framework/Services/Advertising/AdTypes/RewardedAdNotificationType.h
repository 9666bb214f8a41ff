#pragma once
// What the game tells the ad engine about a rewarded offer; the game combines the flags.

#include <cstdint>
#include <string>

#include "Base/Flags.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

enum class RewardedAdNotificationType : std::int32_t {
  DidPrompt = 1,
  DidPromptAccept = 2,
  DidSurface = 4,
  DidSurfaceClick = 8,
  DidNotOfferAd = 16,
};
SYS_FLAGS(RewardedAdNotificationType)

// The set flags' names joined by ", " ("DidPrompt, DidSurface"); the number when no name fits.
std::string NameOf(RewardedAdNotificationType flags);

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
