/*
 * Looks the grid element up on the scene object that carries the block, at each call.
 */
#include "Game/Core/Blocks/BlockExtensions.h"

#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

stavo::Ref<GridSystem::GridElement> BlockExtensions::GetGridElement(const IBlock& block) {
  return block.transform().GetSceneObject().GetComponent<GridSystem::GridElement>();
}

}  // namespace Plovix::Game
