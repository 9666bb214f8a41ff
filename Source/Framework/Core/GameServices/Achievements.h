#pragma once
// What the platform's gaming service reports about achievements.

#include <string>

namespace TovelGames::Framework::Core {

// The player's progress on one achievement.
struct ReportedAchievement {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
};

// An achievement as the game defines it.
struct AchievementDescription {
  std::string id;
  std::string title;
  std::string achievedDescription;
  std::string unachievedDescription;
  bool hidden = false;
  int points = 0;
};

}  // namespace TovelGames::Framework::Core
