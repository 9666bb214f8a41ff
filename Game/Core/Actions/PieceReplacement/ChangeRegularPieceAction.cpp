/*
 * Replaces the tray's first piece with a single block drawn from a filtered pool of kinds. Execute
 * settles the pool while the old piece can still be inspected, then flies that piece to the trash
 * can, and the tween's completion swaps the pieces. The swap closure carries the action, the old
 * piece and the pool, so it does not depend on the routine, which ends earlier.
 */
#include "Game/Core/Actions/PieceReplacement/ChangeRegularPieceAction.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Misc/TrashCan.h"
#include "Game/Core/Trays/RegularPieceTray.h"

namespace Plovix::Game {

namespace {

// Runs in the constructor's initializer list, so a wrong tray fails before an action exists and
// Execute can use `tray_` unchecked.
RegularPieceTray& RegularTrayOf(Board& board) {
  auto* tray = dynamic_cast<RegularPieceTray*>(&board.pieceTray());
  if (!tray) throw sys::InvalidCastException("The regular piece replacement needs a board with a RegularPieceTray.");
  return *tray;
}

}  // namespace

ChangeRegularPieceAction::ChangeRegularPieceAction(Board& board, stavo::Ref<TrashCan> trashCan,
                                                   std::vector<BlockType> allBlockTypes, BlockType maxUnlockedBlockType)
    : ChangePieceAction(board, std::move(trashCan), std::move(allBlockTypes), maxUnlockedBlockType),
      tray_(RegularTrayOf(board)) {}

// With templates for kinds 1 to 8, a limit of 5 and a single piece of kind 3, the pool is 1, 2, 4,
// 5. A piece of any other type, or none, excludes nothing.
std::vector<BlockType> ChangeRegularPieceAction::NewPiecePool(const IPiece* replaced) const {
  std::vector<BlockType> excluded;
  if (replaced && replaced->type() == PieceType::SINGLE) {
    for (const auto& block : replaced->blocks()) {
      if (const IBlock* alive = block.Get()) excluded.push_back(alive->type());
    }
  }
  std::vector<BlockType> pool;
  for (const BlockType type : allBlockTypes()) {
    const bool isExcluded = std::find(excluded.begin(), excluded.end(), type) != excluded.end();
    if (!isExcluded && type <= maxUnlockedBlockType()) pool.push_back(type);
  }
  return pool;
}

stavo::Routine ChangeRegularPieceAction::Execute() {
  const auto self = std::static_pointer_cast<ChangeRegularPieceAction>(shared_from_this());
  const auto held = tray_.pieces();
  const stavo::Ref<IPiece> piece = held.empty() ? stavo::Ref<IPiece>() : held.front();
  const std::vector<BlockType> pool = NewPiecePool(piece.Get());
  PlayChangeEffect();

  const auto replace = [self, piece, pool] {
    self->tray_.RemovePiece(piece);
    stavo::Ref<IPiece> newPiece = self->tray_.SpawnPiece(pool, PieceType::SINGLE);
    self->SetReturnValue(newPiece);
    self->Finish();
  };
  if (IPiece* thrown = piece.Get()) {
    thrown->SetDragEnabled(false);
    stavo::Transform& transform = thrown->transform();
    const stavo::Vector3 start = transform.Position();
    const TrashCan* can = trashCan().Get();
    // Without a can or a target point the piece shrinks on the spot.
    const stavo::Vector3 target = can && can->pieceTarget ? can->pieceTarget->Position() : start;
    if (can) trashCan()->Play();
    stavo::Tweens::Value(
        0, 1, FlightSeconds,
        [piece, start, target](float progress) {
          // The piece may disappear during the flight, so it is looked up again at each step.
          IPiece* flying = piece.Get();
          if (!flying) return;
          const float v = std::clamp(progress, 0.0f, 1.0f);
          flying->transform().SetPosition(start + (target - start) * v);
          // At v = 0.5 the piece is halfway there with a scale of 1 + (0.3 - 1) * 0.5 = 0.65.
          const float scale = 1 + (ThrownScale - 1) * v;
          flying->transform().SetLocalScale({scale, scale, scale});
        },
        thrown->transform().GetSceneObject())
        ->SetEase(stavo::Ease::InQuad)
        .OnComplete(replace);
  } else {
    replace();
  }
  co_yield stavo::WaitForSeconds{RoutineSeconds};
}

}  // namespace Plovix::Game
