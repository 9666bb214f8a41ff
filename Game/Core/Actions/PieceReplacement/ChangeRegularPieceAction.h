#pragma once
// The replace-piece booster on the regular board: the piece flies into the trash can and a single
// block takes its place, of another kind than a single piece it replaces.

#include "Game/Core/Actions/PieceReplacement/ChangePieceAction.h"
#include "Game/Core/Pieces/IPiece.h"

namespace Plovix::Game {

class RegularPieceTray;

class ChangeRegularPieceAction final : public ChangePieceAction {
 public:
  static constexpr float FlightSeconds = 0.5f;
  static constexpr float ThrownScale = 0.3f;

  // Throws sys::InvalidCastException when the board's tray is not a RegularPieceTray.
  ChangeRegularPieceAction(Board& board, stavo::Ref<TrashCan> trashCan, std::vector<BlockType> allBlockTypes,
                           BlockType maxUnlockedBlockType);

  // Ends after 0.35 s, before the flight; nothing waits for the routine.
  stavo::Routine Execute() override;

  // The kinds the new piece is drawn from: every kind up to the unlocked limit, without the kinds of a
  // single piece being replaced.
  std::vector<BlockType> NewPiecePool(const IPiece* replaced) const;

 private:
  RegularPieceTray& tray_;
};

}  // namespace Plovix::Game
