#pragma once
// The screens that offer a rewarded video; the ad engine receives the value's name as the surface.

#include <cstdint>
#include <optional>
#include <string>

namespace Plovix::Shell {

enum class RewardedSurfaces : std::int32_t {
  EarnDoubleCoin = 0,         // the end-of-game coins popup
  CoinMultiplier = 1,         // the rewarded-video popup
  LiteMenuCoinMultiplier = 2, // the lite popup
};

// The value's name, or none without a surface.
std::optional<std::string> SurfaceName(std::optional<RewardedSurfaces> surface);

}  // namespace Plovix::Shell
