#pragma once
// The running game's score as the game controller and the screens see it. The score keeper is bound
// in the scene registry under this type, and its counters go into the saved game.

#include <cstdint>

#include "Game/Core/Save/ISaveNode.h"

namespace Plovix::Game {

class IScoreManager : public ISaveNode {
 public:
  // Merge groups in this game.
  virtual std::int32_t merges() const = 0;
  // The unscaled score.
  virtual std::int32_t rawScore() const = 0;
  // Coins earned on the board in this game.
  virtual std::int32_t coins() const = 0;
  virtual float scoreMultiplier() const = 0;
  virtual void SetScoreMultiplier(float scoreMultiplier) = 0;
  // The ceiling of scoreMultiplier × rawScore, in 32-bit floating point.
  virtual std::int32_t finalScore() const = 0;
};

}  // namespace Plovix::Game
