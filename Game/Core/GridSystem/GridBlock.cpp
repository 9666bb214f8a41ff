/*
 * Holds the state of one cell and keeps it in step with the element placed on it, linking both
 * ways on AddElement and undoing both links on RemoveElement.
 */
#include "Game/Core/GridSystem/GridBlock.h"

#include "Engine/Host/Engine.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridElement.h"

namespace Plovix::Game::GridSystem {
namespace {

// Not 2.5: the cells' colliders overlap a little less than they would with half the gap on each side.
constexpr float ColliderSpacingDivisor = 2.51f;

}  // namespace

void GridBlock::Init(IntVector2 gridPosition, float cubesize, float spacing, Grid& grid) {
  grid_ = &grid;
  gridPosition_ = gridPosition;
  // The spacing is scaled by the cube size: cube size 2 and spacing 0.1 give 2 * (1 + 0.1 / 2.51),
  // about 2.08.
  const float edge = cubesize * (1.0f + spacing / ColliderSpacingDivisor);
  GetSceneObject().AddComponent<stavo::BoxCollider2D>()->SetSize({edge, edge});
}

bool GridBlock::AddElement(GridElement& element) {
  if (CurrentBlockState == BlockState::FULL || isDisabled) return false;
  element_ = element;
  // May raise OnElementPlaced, whose handlers then run before the block is moved and while this
  // cell is not yet FULL.
  element.SetGridBlock(*this);
  stavo::Transform& block = element.GetTransform();
  block.SetParent(&GetTransform(), true);
  block.SetLocalPosition(stavo::Vector3::Zero());
  CurrentBlockState = BlockState::FULL;
  return true;
}

void GridBlock::RemoveElement() {
  if (CurrentBlockState != BlockState::FULL) return;
  // A cell can be FULL without an element. OnElementRemoved handlers still find this cell FULL and
  // holding the element.
  if (auto element = element_) element->SetGridBlock(nullptr);
  element_ = nullptr;
  CurrentBlockState = BlockState::EMPTY;
}

void GridBlock::Destroy() {
  // Comes first so that the element lets go of the cell before the cell's object is destroyed.
  RemoveElement();
  stavo::Engine::Current().Destroy(GetSceneObject());
}

}  // namespace Plovix::Game::GridSystem
