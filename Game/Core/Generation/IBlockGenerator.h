#pragma once
// Creates every block of the game from the template of its kind.

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/IBlock.h"

namespace Plovix::Game {

class IBlockGenerator {
 public:
  virtual ~IBlockGenerator() = default;

  // A new block of that kind with the game's bus, not yet in a cell or a piece.
  virtual stavo::Ref<IBlock> Generate(BlockType type) = 0;
  // The template of that kind itself (not a clone), to read its looks.
  virtual stavo::Ref<IBlock> GetTemplate(BlockType type) = 0;
};

}  // namespace Plovix::Game
