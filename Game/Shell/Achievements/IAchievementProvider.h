#pragma once
// The player's achievements, reported to the platform's game service. Registered in the service
// locator. Main thread only.

#include <cstdint>

#include "Game/Shell/Achievements/AchievementType.h"
#include "Source/Framework/Core/Services/IService.h"

namespace Plovix::Shell {

class IAchievementProvider : public virtual TovelGames::Framework::Core::IService {
 public:
  // Adds to every incomplete incremental achievement of the type.
  virtual void AddProgress(AchievementType type, std::int32_t amount) = 0;
  // Sets the incremental achievements of the type, and completes the others whose target it reaches.
  virtual void SetProgress(AchievementType type, std::int32_t value) = 0;
};

}  // namespace Plovix::Shell
