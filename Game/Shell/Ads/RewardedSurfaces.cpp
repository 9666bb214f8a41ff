/*
 * Maps each surface to the name the ad engine receives; a value outside the named ones becomes its
 * number as text, so 7 gives "7".
 */
#include "Game/Shell/Ads/RewardedSurfaces.h"

namespace Plovix::Shell {

std::optional<std::string> SurfaceName(std::optional<RewardedSurfaces> surface) {
  if (!surface) return std::nullopt;
  switch (*surface) {
    case RewardedSurfaces::EarnDoubleCoin:
      return "EarnDoubleCoin";
    case RewardedSurfaces::CoinMultiplier:
      return "CoinMultiplier";
    case RewardedSurfaces::LiteMenuCoinMultiplier:
      return "LiteMenuCoinMultiplier";
  }
  return std::to_string(static_cast<std::int32_t>(*surface));
}

}  // namespace Plovix::Shell
