#pragma once
// The game's achievements and leaderboard as registered with the games service for this build.

#include <string>
#include <vector>

#include "Game/Shell/Achievements/Achievement.h"

namespace Plovix::Shell {

struct PlovixAchievements {
  // The games service's ids are the build's: 18 characters sharing the project's 16-character prefix.
  static constexpr const char* GamesProjectPrefix = "CgkIy9uP4ZwVEAIQ";
  static std::string LeaderboardId();
  // The 37 achievements in their order.
  static std::vector<Achievement> All();
};

}  // namespace Plovix::Shell
