#pragma once
// Process-wide facts about the game scene that screens outside it read.

#include <cstdint>

namespace Plovix::Game {

class GameState {
 public:
  GameState() = delete;

  static constexpr const char* GAME_ID_KEY = "game_id";

  // From the start of a game scene until it is destroyed.
  static bool isInGame();
  static void SetIsInGame(bool inGame);
  // The number of games started fresh, as stored.
  static std::int32_t gameID();
};

}  // namespace Plovix::Game
