#pragma once
// The coins-earned screen shown at the end of a game: the game hands it the game's coins and whether a
// timed video reward ran, and reads back what to show and what a video added when it closes.

#include <cstdint>
#include <functional>

#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell {

class RewardedVideoMenu : public MenuSystem::Menu {
 public:
  using MenuSystem::Menu::Menu;

  // Set by the game before the screen appears.
  std::int32_t coinsEarnedRaw = 0;
  bool isVideoRewardActive = false;
  std::function<void(RewardedVideoMenu& menu)> onClose;

  // Read by the game when the screen closes: the coins for the game-over screen, and the extra coins
  // a video earned.
  std::int32_t coinsEarnedAccumulated = 0;
  std::int32_t coinsEarnedRewarded = 0;
};

}  // namespace Plovix::Shell
