/*
 * Drops the held piece out of view with a tween and, once the tween completes, moves the preview
 * into its place, has the board pick a new preview and reports the end. Execute only starts this
 * chain; the tween's callback carries it on. Derived actions reuse Finish and PlayChangeEffect
 * around a replacement of their own.
 */
#include "Game/Core/Actions/PieceReplacement/ChangePieceAction.h"

#include <utility>

#include "Engine/Tweens/Tweens.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Misc/TrashCan.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Game {

ChangePieceAction::ChangePieceAction(Board& board, stavo::Ref<TrashCan> trashCan, std::vector<BlockType> allBlockTypes,
                                     BlockType maxUnlockedBlockType)
    : board_(board),
      trashCan_(std::move(trashCan)),
      allBlockTypes_(std::move(allBlockTypes)),
      maxUnlockedBlockType_(maxUnlockedBlockType) {}

stavo::Routine ChangePieceAction::Execute() {
  const std::shared_ptr<ChangePieceAction> self = shared_from_this();
  PlayChangeEffect();
  if (IPiece* piece = board_.pieceTray().CurrentPiece().Get()) {
    piece->SetDragEnabled(false);
    const float droppedY = piece->transform().LocalPosition().y - DropDistance;
    // The callback holds `self`, so the action outlives the routine if the routine goes first.
    stavo::Tweens::LocalMoveY(piece->transform().GetSceneObject(), droppedY, DropSeconds)->OnComplete([self] {
      self->ReplaceWithPreview();
    });
  } else {
    // With nothing held there is no drop to wait for, so the preview moves up at once.
    ReplaceWithPreview();
  }
  co_yield stavo::WaitForSeconds{RoutineSeconds};
}

void ChangePieceAction::ReplaceWithPreview() {
  PieceTray& tray = board_.pieceTray();
  tray.EraseSelectable();
  tray.SwitchPreviewToSelectable();
  tray.PresentSelectableToPlayer();
  board_.SimulateAndCreatePreviewPiece();
  // Set before Finish, so that whoever the event or the callback reaches can already read the new
  // piece.
  SetReturnValue(tray.CurrentPiece());
  Finish();
}

void ChangePieceAction::Finish() {
  // Without a registered bus only the event is skipped; the callback still runs.
  if (const auto bus = Shell::PlovixServiceProvider::GetService<MessageBus>()) {
    bus->Publish(MessageBus::Event(MessageBus::Topic::BOOSTER_PIECE_REPLACE,
                                   std::static_pointer_cast<IAction>(shared_from_this())));
  }
  if (callback_) callback_();
}

void ChangePieceAction::PlayChangeEffect() { Shell::ServiceProvider::GetAudio()->PlayEffect(ChangeEffect); }

}  // namespace Plovix::Game
