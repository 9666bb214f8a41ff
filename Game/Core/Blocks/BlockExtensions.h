#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/GridSystem/GridElement.h"

namespace Plovix::Game {

class BlockExtensions {
 public:
  BlockExtensions() = delete;

  // The GridElement on the block's object; none when it has none.
  static stavo::Ref<GridSystem::GridElement> GetGridElement(const IBlock& block);
};

}  // namespace Plovix::Game
