#pragma once
// One level-up not yet paid: from which level to which, with the experience and the progress towards
// the next level at that moment. Stored as JSON with the members in this order.

#include <cstdint>
#include <string>
#include <string_view>

namespace Plovix::Game {

struct LevelUpInfo {
  std::int32_t previousLevel = 0;
  std::int32_t newLevel = 0;
  std::int32_t newExperience = 0;
  // The fraction of the way from newLevel to the next level.
  float newProgress = 0;

  bool operator==(const LevelUpInfo&) const = default;

  // {"previousLevel":…,"newLevel":…,"newExperience":…,"newProgress":…}, the progress in its shortest
  // exact form.
  std::string ToJson() const;
  // Throws sys::FormatException for text that is not such an object.
  static LevelUpInfo FromJson(std::string_view json);
};

}  // namespace Plovix::Game
