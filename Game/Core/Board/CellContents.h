#pragma once
// What a board cell holds, as the board and its actions read it.

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/GridSystem/GridBlock.h"

namespace Plovix::Game {

// The block of a FULL cell; none for an empty cell or one marked full without an element.
stavo::Ref<IBlock> BlockInCell(const GridSystem::GridBlock& cell);
// The cell holding the block, through its GridElement; none when it is in no cell.
stavo::Ref<GridSystem::GridBlock> CellOfBlock(const IBlock& block);

}  // namespace Plovix::Game
