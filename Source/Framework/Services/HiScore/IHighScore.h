#pragma once
// The player's best score, with listeners told of each new one.

#include <cstdint>

#include "Source/Framework/Core/Callbacks/SharedCallback.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::HiScore {

// Listeners are told apart by identity (copies of one callback are the same listener).
using HighScoreListener = Core::SharedCallback<void(std::int64_t)>;

class IHighScore : public virtual Core::IService {
 public:
  // Records a finished game's score; only a score above the best one changes anything.
  virtual void NewScore(std::int64_t score) = 0;
  virtual std::int64_t GetHighScore() = 0;
  // A listener already listed is not added again.
  virtual void AddListener(const HighScoreListener& callback) = 0;
  // A listener not listed is ignored.
  virtual void RemoveListener(const HighScoreListener& callback) = 0;
};

}  // namespace TovelGames::Framework::Services::HiScore
