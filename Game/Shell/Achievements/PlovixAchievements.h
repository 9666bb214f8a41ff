#pragma once
// The game's achievements as registered with the games service for this build.

#include <string_view>
#include <vector>

#include "Game/Shell/Achievements/Achievement.h"

namespace Plovix::Shell {

struct PlovixAchievements {
  // The 37 achievements in their order. Their games-service ids are the build's: 18 characters, the
  // project's 16-character prefix (a deployment setting) and two of the row.
  static std::vector<Achievement> All(std::string_view gamesProjectPrefix);
};

}  // namespace Plovix::Shell
