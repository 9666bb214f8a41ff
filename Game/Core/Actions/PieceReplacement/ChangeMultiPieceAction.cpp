#include "Game/Core/Actions/PieceReplacement/ChangeMultiPieceAction.h"

#include "Base/Exception.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Trays/MultiPieceTray.h"

namespace Plovix::Game {

namespace {

MultiPieceTray& MultiTrayOf(Board& board) {
  auto* tray = dynamic_cast<MultiPieceTray*>(&board.pieceTray());
  if (!tray) throw sys::InvalidCastException("The three-piece replacement needs a board with a MultiPieceTray.");
  return *tray;
}

}  // namespace

ChangeMultiPieceAction::ChangeMultiPieceAction(Board& board, stavo::Ref<TrashCan> trashCan,
                                               std::vector<BlockType> allBlockTypes, BlockType maxUnlockedBlockType)
    : ChangePieceAction(board, std::move(trashCan), std::move(allBlockTypes), maxUnlockedBlockType),
      tray_(MultiTrayOf(board)) {}

stavo::Routine ChangeMultiPieceAction::Execute() {
  const std::shared_ptr<ChangePieceAction> self = shared_from_this();
  const std::vector<stavo::Ref<IPiece>> slots = tray_.piecesArray();
  PlayChangeEffect();
  // None of them may be dragged onto the board while the others fly.
  for (const stavo::Ref<IPiece>& slot : slots) {
    if (IPiece* piece = slot.Get()) piece->SetDragEnabled(false);
  }
  for (const stavo::Ref<IPiece>& slot : slots) {
    IPiece* piece = slot.Get();
    if (!piece) continue;
    // Out of its slot before it flies, so that the refill below never finds a thrown piece there.
    tray_.TakeOutPiece(slot);
    const float droppedY = piece->transform().LocalPosition().y - DropDistance;
    stavo::Tweens::LocalMoveY(piece->transform().GetSceneObject(), droppedY, DropSeconds)->OnComplete([slot] {
      if (IPiece* thrown = slot.Get()) thrown->Destroy();
    });
    co_yield stavo::WaitForSeconds{SlotIntervalSeconds};
  }
  tray_.SpawnPieces(std::nullopt, std::nullopt, false);
  Finish();
}

}  // namespace Plovix::Game
