#pragma once
// The replace-piece booster on the three-piece tray: each held piece drops out of view, one after the
// other, and the tray is filled again with random pieces.

#include "Game/Core/Actions/PieceReplacement/ChangePieceAction.h"

namespace Plovix::Game {

class MultiPieceTray;

class ChangeMultiPieceAction final : public ChangePieceAction {
 public:
  static constexpr float SlotIntervalSeconds = 0.2f;

  // Throws sys::InvalidCastException when the board's tray is not a MultiPieceTray.
  ChangeMultiPieceAction(Board& board, stavo::Ref<TrashCan> trashCan, std::vector<BlockType> allBlockTypes,
                         BlockType maxUnlockedBlockType);

  // Each piece leaves its slot as its flight starts, so the refill finds every slot empty even while
  // the last flight is still running.
  stavo::Routine Execute() override;

 private:
  MultiPieceTray& tray_;
};

}  // namespace Plovix::Game
