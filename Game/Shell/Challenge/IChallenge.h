#pragma once
// The player's best challenge score, kept in the persistence service.

#include <cstdint>
#include <functional>

#include "Source/Framework/Core/Callbacks/SharedCallback.h"
#include "Source/Framework/Core/Services/IService.h"

namespace Plovix::Shell {

class IChallenge : public virtual TovelGames::Framework::Core::IService {
 public:
  // Keep the value that was added to remove it later.
  using ScoreListener = TovelGames::Framework::Core::SharedCallback<void(std::int32_t score)>;

  virtual std::int32_t GetChallengeSeed() = 0;
  virtual std::int32_t GetScore() = 0;
  // Only a higher score is kept; the listeners hear it.
  virtual void SetScore(std::int32_t score) = 0;
  virtual void SetIsInChallenge(bool inChallenge) = 0;
  virtual bool IsInChallenge() = 0;
  // The listeners all hear the current score at once.
  virtual void AddScoreListener(const ScoreListener& listener) = 0;
  // sys::InvalidOperationException for a listener that was never added.
  virtual void RemoveScoreListener(const ScoreListener& listener) = 0;
};

}  // namespace Plovix::Shell
