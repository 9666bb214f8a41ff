#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/IBlock.h"

namespace Plovix::Game {

class IBoard {
 public:
  virtual ~IBoard() = default;

  // The blocks on the board, oldest first; a copy.
  virtual std::vector<stavo::Ref<IBlock>> history() const = 0;
  virtual std::int32_t gridSize() const = 0;
  virtual float spacing() const = 0;
  virtual float cubeSize() const = 0;
};

}  // namespace Plovix::Game
