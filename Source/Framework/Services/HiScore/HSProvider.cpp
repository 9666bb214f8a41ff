/*
 * Keeps the best score in memory and passes on each improvement in a fixed order. Start must run
 * after the persistence service is available, because it loads the value that NewScore compares
 * against.
 */
#include "Source/Framework/Services/HiScore/HSProvider.h"

#include <algorithm>
#include <string>

#include "Source/Framework/Core/Callbacks/CallbackList.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::HiScore {
namespace {

using Core::ServiceLocator;

}  // namespace

void HSProvider::Start() {
  highScore_ = ServiceLocator::Instance().GetService<Persistence::IPersistencyService>()->GetLong(HIGH_SCORE_DB_KEY, 0);
}

void HSProvider::NewScore(std::int64_t score) {
  // Equal scores stop here too: with a best of 120, a score of 120 does nothing and 121 goes on.
  if (highScore_ >= score) return;
  auto& services = ServiceLocator::Instance();
  // Set before anyone is told, so a listener that asks GetHighScore gets the new best.
  highScore_ = score;
  services.GetService<Persistence::IPersistencyService>()->SetLong(HIGH_SCORE_DB_KEY, score, true);
  // The platform's gaming service may be missing (no platform sign-in on this build); the score stays
  // recorded and told to everyone else.
  if (services.IsServiceStarted(&typeid(Core::IGameService))) {
    services.GetService<Core::IGameService>()->PostScore(score);
  }
  Core::CallEach(listeners_, score);
  Analytics::AnalyticsStringMap data;
  data.Set("score", std::to_string(score));
  services.GetService<Analytics::IAnalyticsService>()->TrackEvent("highscore", data);
}

void HSProvider::AddListener(const HighScoreListener& callback) { Core::AddUnlisted(listeners_, callback); }

void HSProvider::RemoveListener(const HighScoreListener& callback) {
  // Removing the first match is enough, since AddListener never lists the same callback twice.
  const auto found = std::find(listeners_.begin(), listeners_.end(), callback);
  if (found != listeners_.end()) listeners_.erase(found);
}

}  // namespace TovelGames::Framework::Services::HiScore
