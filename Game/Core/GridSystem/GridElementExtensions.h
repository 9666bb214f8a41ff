#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/GridSystem/GridElement.h"

namespace Plovix::Game::GridSystem {

class GridElementExtensions {
 public:
  GridElementExtensions() = delete;

  // The block on the element's object; none when it has none.
  static stavo::Ref<IBlock> GetBlock(const GridElement& element);
};

}  // namespace Plovix::Game::GridSystem
