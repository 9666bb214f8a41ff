/*
 * Holds the selectable piece and the preview, and moves pieces between the two places. A preview
 * is spawned through the tray, pinned to the preview anchor and made untouchable;
 * SwitchPreviewToSelectable promotes it, and PresentSelectableToPlayer releases and animates it.
 * Create calls fill only empty places, so a promotion or erasure must come before a replacement.
 * The tutorial variant reduces this to one place.
 */
#include "Game/Core/Trays/SpawnPieceController.h"

#include "Engine/Host/Engine.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Shell/Widgets/AnchorTransformToUI.h"

namespace Plovix::Game {

namespace {

// The piece's touch area is its collider.
void SetTouchArea(const IPiece& piece, bool on) {
  if (auto collider = piece.transform().GetSceneObject().GetComponent<stavo::BoxCollider2D>()) collider->SetEnabled(on);
}

void RemoveAnchor(const IPiece& piece) {
  if (auto follower = piece.transform().GetSceneObject().GetComponent<Shell::AnchorTransformToUI>()) {
    // Disabled before it is destroyed so that it stops at once and cannot pull against the move
    // tween that follows.
    follower->SetEnabled(false);
    stavo::Engine::Current().Destroy(*follower);
  }
}

}  // namespace

void SpawnPieceController::SetPreviewPiece(stavo::Ref<IPiece> piece) {
  if (!previewPiece_) previewPiece_ = std::move(piece);
}

void SpawnPieceController::SetCurrentPiece(stavo::Ref<IPiece> piece) {
  if (!currentSelectablePiece_) currentSelectablePiece_ = std::move(piece);
}

void SpawnPieceController::CreateSelectablePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) {
  if (!currentSelectablePiece_) {
    if (nextPieceToGenerate_.IsSet()) {
      // The request is taken out before spawning, so it serves one attempt. After a queued single
      // TWO, a call asking for a DOUBLE yields the TWO, and the next call that finds the place
      // empty uses its own arguments. While a piece is held, the request stays queued.
      const NextPieceToGenerate next = std::exchange(nextPieceToGenerate_, {});
      currentSelectablePiece_ = tray().SpawnPiece(next.blockTypes, next.pieceType);
    } else {
      currentSelectablePiece_ = tray().SpawnPiece(typePool, pieceType);
    }
  }
  // Runs for a piece that was already held as well as for a new one.
  if (const IPiece* current = currentSelectablePiece_.Get(); current && current->type() == PieceType::SINGLE) {
    tray().SetActiveStatusOfRotationCircle(false);
  }
}

void SpawnPieceController::CreateNexPreviewPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) {
  if (previewPiece_) return;
  previewPiece_ = tray().SpawnPiece(typePool, pieceType);
  IPiece* preview = previewPiece_.Get();
  if (!preview) return;
  preview->transform().GetSceneObject().AddComponent<Shell::AnchorTransformToUI>(tray().PreviewAnchor(), tray().PreviewScale());
  SetTouchArea(*preview, false);
}

void SpawnPieceController::EraseSelectable() {
  if (IPiece* current = currentSelectablePiece_.Get()) current->Destroy();
  currentSelectablePiece_ = {};
  tray().SetActiveStatusOfRotationCircle(false);
}

void SpawnPieceController::SwitchPreviewToSelectable() {
  if (IPiece* current = currentSelectablePiece_.Get()) current->Destroy();
  // Emptying the preview place lets the next CreateNexPreviewPiece fill it. Without a preview, the
  // selectable place ends up empty. The promoted piece stays anchored and untouchable until it is
  // presented.
  currentSelectablePiece_ = std::exchange(previewPiece_, {});
}

void SpawnPieceController::PresentSelectableToPlayer() {
  IPiece* current = currentSelectablePiece_.Get();
  if (!current) return;
  RemoveAnchor(*current);
  stavo::SceneObject& object = current->transform().GetSceneObject();
  stavo::Tweens::LocalMove(object, stavo::Vector3::Zero(), PresentSeconds)->SetEase(stavo::Ease::InOutQuart);
  const stavo::Ref<IPiece> presented = currentSelectablePiece_;
  PieceTray* owner = &tray();
  const stavo::Ref<PieceTray> trayHandle(*owner);
  // Touch comes back only when the 0.4-second tween ends, so the piece cannot be grabbed on its
  // way. The callback checks both handles because the piece or the tray may vanish meanwhile.
  stavo::Tweens::Scale(object, stavo::Vector3::One(), PresentSeconds)
      ->SetEase(stavo::Ease::InOutQuart)
      .OnComplete([presented, trayHandle] {
        if (const IPiece* piece = presented.Get()) SetTouchArea(*piece, true);
        if (PieceTray* tray = trayHandle.Get()) tray->CheckForRotationPiece();
      });
}

void TutorialSpawnPieceController::CreateSelectablePiece(const BlockTypePool& /*typePool*/,
                                                         std::optional<PieceType> /*pieceType*/) {}

void TutorialSpawnPieceController::CreateNexPreviewPiece(const BlockTypePool& typePool,
                                                         std::optional<PieceType> pieceType) {
  // The qualified call is needed because this class's own CreateSelectablePiece does nothing. The
  // base fills only an empty place, so repeated requests add no second piece.
  SpawnPieceController::CreateSelectablePiece(typePool, pieceType);
  tray().CheckForRotationPiece();
}

void TutorialSpawnPieceController::PresentSelectableToPlayer() {
  // Nothing is animated; a missing piece is made, from a queued request if there is one, otherwise
  // at random.
  SpawnPieceController::CreateSelectablePiece(std::nullopt, std::nullopt);
}

}  // namespace Plovix::Game
