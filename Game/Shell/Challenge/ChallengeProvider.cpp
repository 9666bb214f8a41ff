/*
 * Keeps the highest score seen in memory and in the database. Start loads the stored value,
 * SetScore raises it, and Notify passes the current one to the listeners.
 */
#include "Game/Shell/Challenge/ChallengeProvider.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {

void ChallengeProvider::Start() { challengeScore_ = ServiceProvider::GetDB()->GetInt(CHALLENGE_SCORE_KEY, 0); }

void ChallengeProvider::SetScore(std::int32_t score) {
  // With 50 held, 40 and 50 stop here without a write or a call; 60 goes on.
  if (score <= challengeScore_) return;
  challengeScore_ = score;
  ServiceProvider::GetDB()->SetInt(CHALLENGE_SCORE_KEY, score);
  Notify();
}

void ChallengeProvider::AddScoreListener(const ScoreListener& listener) {
  listeners_.push_back(listener);
  Notify();
}

void ChallengeProvider::RemoveScoreListener(const ScoreListener& listener) {
  // Takes out one entry, so a listener added twice stays registered once.
  const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
  if (found == listeners_.end()) {
    throw sys::InvalidOperationException("Challenge Service does not contain this score listener");
  }
  listeners_.erase(found);
}

void ChallengeProvider::Notify() const {
  // The copy lets a listener add or remove listeners during the round without invalidating this
  // loop.
  const std::vector<ScoreListener> listeners = listeners_;
  for (const ScoreListener& listener : listeners) listener(challengeScore_);
}

}  // namespace Plovix::Shell
