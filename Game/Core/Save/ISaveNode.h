#pragma once
// A part of the game whose state goes into the saved game: the boards, the score keeper and the
// statistics tracker each fill and read their own record.

#include "Game/Core/Data/GameData.h"

namespace Plovix::Game {

class ISaveNode {
 public:
  virtual ~ISaveNode() = default;

  // Puts this holder's record into the game data being built; true when done.
  virtual bool SaveState(Data::GameData& gameData) = 0;
  // Restores this holder from its record; true when done.
  virtual bool LoadState(const Data::GameData& gameData) = 0;
};

}  // namespace Plovix::Game
