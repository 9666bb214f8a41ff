/*
 * Finds an element's block by looking up the IBlock component on the same scene object.
 */
#include "Game/Core/GridSystem/GridElementExtensions.h"

#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game::GridSystem {

stavo::Ref<IBlock> GridElementExtensions::GetBlock(const GridElement& element) {
  return element.GetSceneObject().GetComponent<IBlock>();
}

}  // namespace Plovix::Game::GridSystem
