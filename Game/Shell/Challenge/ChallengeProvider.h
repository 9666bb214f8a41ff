/*
 * Holds one score and a challenge flag behind the challenge interface. The score outlives the
 * session through storage; the flag lives in memory and starts as false in a new provider.
 */
#pragma once

#include <vector>

#include "Game/Shell/Challenge/IChallenge.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace Plovix::Shell {

class ChallengeProvider final : public TovelGames::Framework::Core::AbstractService, public IChallenge {
 public:
  // Under another key, Start would not find a score stored earlier and would begin at 0.
  static constexpr const char* CHALLENGE_SCORE_KEY = "UserChallengeScore";

  std::int32_t GetChallengeSeed() override { return 0; }
  std::int32_t GetScore() override { return challengeScore_; }
  void SetScore(std::int32_t score) override;
  void SetIsInChallenge(bool inChallenge) override { isInChallenge_ = inChallenge; }
  bool IsInChallenge() override { return isInChallenge_; }
  void AddScoreListener(const ScoreListener& listener) override;
  void RemoveScoreListener(const ScoreListener& listener) override;

  void Start() override;
  void Destroy() override { listeners_.clear(); }

 private:
  void Notify() const;

  bool isInChallenge_ = false;
  std::int32_t challengeScore_ = 0;
  // Called in the order of adding.
  std::vector<ScoreListener> listeners_;
};

}  // namespace Plovix::Shell
