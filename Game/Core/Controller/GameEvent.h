#pragma once
// The parameters of the game's analytics events "start", "endgame", "restart" and "backtomenu": what
// the game, its score keeper and its statistics tracker report about the game so far.

#include <cstdint>
#include <string>

#include "Game/Core/Statistics/DataTracker.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"

namespace Plovix::Game {

struct GameEvent {
  std::string type;
  std::int32_t finalScore = 0;
  std::int32_t merges = 0;
  std::int32_t coinsWon = 0;
  bool videoRewardActive = false;
  bool coinDoubler = false;
  // The tray generator's highest unlocked kind.
  std::int32_t maxTileSeen = 0;
  std::int32_t coinSpent = 0;

  // In the order the events list them, every value as invariant text.
  TovelGames::Framework::Services::Analytics::AnalyticsStringMap ToParameters(const DataTracker& tracker) const;
};

}  // namespace Plovix::Game
