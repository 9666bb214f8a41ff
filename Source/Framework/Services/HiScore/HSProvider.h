#pragma once
// The player's best score: read from the preferences when the service starts, and on each new best
// persisted at once, posted to the gaming service, told to the listeners and sent to analytics.
// Its collaborators are looked up in the service container when needed. Main thread only.

#include <cstdint>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"

namespace TovelGames::Framework::Services::HiScore {

class HSProvider final : public Core::AbstractService, public IHighScore {
 public:
  static constexpr const char* HIGH_SCORE_DB_KEY = "highscore";

  HSProvider() = default;

  void Start() override;

  void NewScore(std::int64_t score) override;
  std::int64_t GetHighScore() override { return highScore_; }
  void AddListener(const HighScoreListener& callback) override;
  void RemoveListener(const HighScoreListener& callback) override;

  void OnFacebookLogin() {}

 private:
  std::int64_t highScore_ = 0;
  std::vector<HighScoreListener> listeners_;
};

}  // namespace TovelGames::Framework::Services::HiScore
