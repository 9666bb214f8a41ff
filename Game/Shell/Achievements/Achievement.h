#pragma once
// One achievement of the games service and the player's progress on it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Game/Shell/Achievements/AchievementType.h"

namespace Plovix::Shell {

class Achievement {
 public:
  // The other platform's id is not kept here.
  Achievement(std::string /*gameCenterId*/, std::string socialId, AchievementType type, std::int32_t targetValue,
              bool isIncremental)
      : socialID(std::move(socialId)), type(type), isIncremental(isIncremental), targetValue(targetValue) {}

  bool isCompleted() const { return currentValue >= targetValue; }
  // 0 to 100.
  double progress() const {
    return static_cast<double>(std::clamp(currentValue, 0, targetValue)) / targetValue * 100.0;
  }

  std::string socialID;
  AchievementType type;
  bool isIncremental;
  std::int32_t targetValue;
  std::int32_t currentValue = 0;
};

}  // namespace Plovix::Shell
