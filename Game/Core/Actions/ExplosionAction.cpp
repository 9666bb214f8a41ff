/*
 * Blows up one block: gathers the filled cells around it, announces them on the message bus,
 * empties them, plays the effect and removes the block. The event goes out before anything is
 * removed, so a subscriber still finds the blocks in their cells. The callback runs at the early
 * exit as well as at the end, so whoever waits for it can go on.
 */
#include "Game/Core/Actions/ExplosionAction.h"

#include <memory>
#include <utility>

#include "Engine/Animation/Animator.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Actions/AnimatorWaits.h"
#include "Game/Core/Blocks/IBlockAnimationManager.h"
#include "Game/Core/Blocks/MergeAnimation.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"

namespace Plovix::Game {

using GridSystem::GridBlock;

stavo::Ref<GridBlock> ExplosionAction::gridBlock() const {
  stavo::Ref<IBlock> block = GetSceneObject().GetComponent<IBlock>();
  return block ? CellOfBlock(*block) : stavo::Ref<GridBlock>();
}

std::vector<stavo::Ref<GridBlock>> ExplosionAction::GetEffectedGridBlocks(const GridBlock& cell) const {
  return GetNeighborsOfGridBlock(cell.grid(), cell.gridPosition().x, cell.gridPosition().y);
}

std::vector<stavo::Ref<GridBlock>> ExplosionAction::GetNeighborsOfGridBlock(const GridSystem::Grid& grid,
                                                                            std::int32_t x, std::int32_t y) {
  std::vector<stavo::Ref<GridBlock>> neighbors;
  // Walks the 3 × 3 square around the cell; at a corner of the board three positions remain, in
  // the middle eight.
  for (std::int32_t dx = -1; dx <= 1; ++dx) {
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
      if ((dx == 0 && dy == 0) || !grid.IsOnGrid(x + dx, y + dy)) continue;
      neighbors.push_back(grid.GetGridBlockAtGridPosition(IntVector2{x + dx, y + dy}));
    }
  }
  return neighbors;
}

stavo::Routine ExplosionAction::Execute() {
  // This component goes with its block during the routine: everything after that uses locals only.
  const Callback callback = callback_;
  const stavo::Ref<IBlock> exploding = GetSceneObject().GetComponent<IBlock>();
  const stavo::Ref<GridBlock> cell = gridBlock();
  // A block that is in no cell has no neighbours to clear, so the action just reports its end.
  if (!exploding || !cell) {
    if (callback) callback();
    co_return;
  }

  // The two lists run in parallel: explodedBlocks[i] is the block found in filled[i]. Empty
  // neighbours enter neither.
  std::vector<stavo::Ref<GridBlock>> filled;
  std::vector<stavo::Ref<IBlock>> explodedBlocks;
  for (const stavo::Ref<GridBlock>& neighbor : GetEffectedGridBlocks(*cell)) {
    stavo::Ref<IBlock> block = BlockInCell(*neighbor);
    if (!block) continue;
    filled.push_back(neighbor);
    explodedBlocks.push_back(block);
  }

  if (auto bus = Shell::PlovixServiceProvider::GetService<MessageBus>()) {
    auto data = std::make_shared<MessageBus::EventData>();
    (*data)["explodedBlocks"] = sys::Object(explodedBlocks);
    bus->Publish(MessageBus::Event(MessageBus::Topic::EIGHT_EXPLODE, sys::Object(exploding), std::move(data)));
  }
  Shell::ServiceProvider::GetAudio()->PlayEffect("EXPLOSION");

  for (std::size_t i = 0; i < filled.size(); ++i) {
    // The cell lets go first, as Destroy does not free the object until the frame ends.
    filled[i]->RemoveElement();
    explodedBlocks[i]->Destroy();
  }

  stavo::Ref<MergeAnimation> explosion;
  if (auto manager = Shell::PlovixServiceProvider::GetService<IBlockAnimationManager>()) {
    explosion = manager->GetAnimation("Explode");
  }
  if (explosion) {
    // The position is copied, so the effect stays in place when the block goes.
    explosion->GetTransform().SetPosition(exploding->transform().Position());
    explosion->Play();
    // Kept invisible for its first frame and shown after the yield below.
    explosion->SetVisible(false);
  }

  // The engine frees the block's object at the end of the frame, so its cell can still be cleared.
  exploding->Destroy();
  cell->RemoveElement();

  co_yield stavo::NextFrame{};
  if (explosion) {
    explosion->SetVisible(true);
    co_yield Assets::Scripts::Framework::SceneAttach::SceneAttachment::AttachCoroutine(
        WaitForAnimation(explosion->GetSceneObject().GetComponent<stavo::Animator>()));
  }
  // Tested again, since the effect may have been destroyed during the wait.
  if (explosion) stavo::Engine::Current().Destroy(explosion->GetSceneObject());
  if (callback) callback();
}

}  // namespace Plovix::Game
