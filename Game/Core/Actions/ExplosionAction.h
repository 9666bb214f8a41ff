#pragma once
// The action of every block of the last kind (EIGHT), a component of its template: as soon as the
// block exists it clears the up to eight cells around it and then vanishes itself.

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Actions/IAction.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridBlock.h"

namespace Plovix::Game {

class ExplosionAction final : public stavo::Component, public IAction {
 public:
  static constexpr std::int32_t Priority = -100;

  std::int32_t priority() const override { return Priority; }
  // An explosion has no result.
  sys::Object returnValue() const override { return {}; }
  const Callback& callback() const override { return callback_; }
  void SetCallback(Callback callback) override { callback_ = std::move(callback); }
  // Hosted by the board's object. The block (and this component) is destroyed on the way; the
  // routine keeps running on its own state.
  stavo::Routine Execute() override;

  // The cells around the block's cell.
  std::vector<stavo::Ref<GridSystem::GridBlock>> GetEffectedGridBlocks(const GridSystem::GridBlock& cell) const;
  // Columns left to right, each top to bottom, without (x, y) itself and positions off the board.
  static std::vector<stavo::Ref<GridSystem::GridBlock>> GetNeighborsOfGridBlock(const GridSystem::Grid& grid,
                                                                                std::int32_t x, std::int32_t y);

 private:
  // The cell holding this block, through its GridElement; none when the block is in no cell.
  stavo::Ref<GridSystem::GridBlock> gridBlock() const;

  Callback callback_;
};

}  // namespace Plovix::Game
