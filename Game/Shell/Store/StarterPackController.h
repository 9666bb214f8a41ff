#pragma once
// The starter-pack offer counts the games the player starts: it opens after the third.

namespace Plovix::Shell {

class StarterPackController {
 public:
  static constexpr const char* game_starter_counter = "game_start_counter";

  // Adds one started game to the stored count, flushed.
  static void IncreaseNumberCounter();
};

}  // namespace Plovix::Shell
