#pragma once
// The player's achievements, reported to the platform's game service. Registered in the service
// locator. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Shell/Achievements/Achievement.h"
#include "Game/Shell/Achievements/AchievementType.h"
#include "Source/Framework/Core/Services/IService.h"

namespace Plovix::Shell {

class IAchievementProvider : public virtual TovelGames::Framework::Core::IService {
 public:
  // None while the list has not been loaded from the games service.
  virtual std::optional<std::vector<Achievement>> achievements() const = 0;
  virtual std::optional<std::vector<Achievement>> completedAchievements() const = 0;
  virtual std::optional<std::vector<Achievement>> incompleteAchievements() const = 0;
  // Adds to every incomplete incremental achievement of the type.
  virtual void AddProgress(AchievementType type, std::int32_t amount) = 0;
  // Sets the incremental achievements of the type, and completes the others whose target it reaches.
  virtual void SetProgress(AchievementType type, std::int32_t value) = 0;
};

}  // namespace Plovix::Shell
