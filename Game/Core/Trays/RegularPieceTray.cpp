/*
 * Limits the tray to one live piece, tracked in its own handle list instead of through the
 * controller's current piece. SpawnPiece drops dead handles and refuses while one remains.
 * Emptiness and the drag-end hint read the same list through pieces().
 */
#include "Game/Core/Trays/RegularPieceTray.h"

#include <algorithm>

namespace Plovix::Game {

void RegularPieceTray::Init(std::shared_ptr<IPieceGenerator> pieceGenerator, std::shared_ptr<MessageBus> bus) {
  PieceTray::Init(std::move(pieceGenerator), std::move(bus));
  pieces_.clear();
}

std::vector<stavo::Ref<IPiece>> RegularPieceTray::pieces() const {
  std::vector<stavo::Ref<IPiece>> alive;
  // Filters a copy; the dead handles stay in pieces_ until the next SpawnPiece.
  std::copy_if(pieces_.begin(), pieces_.end(), std::back_inserter(alive), [](const auto& piece) { return piece.IsAlive(); });
  return alive;
}

stavo::Ref<IPiece> RegularPieceTray::SpawnPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) {
  // Must precede the check below, or the handle of a piece destroyed elsewhere would block
  // spawning.
  std::erase_if(pieces_, [](const auto& piece) { return !piece.IsAlive(); });
  if (!pieces_.empty()) return {};
  stavo::Ref<IPiece> piece = GeneratePiece(typePool, pieceType);
  if (!piece) return {};
  PutInto(*piece, GetSceneObject());
  pieces_.push_back(piece);
  SetActiveStatusOfRotationCircle(piece->type() == PieceType::DOUBLE);
  if (piece->isRotationEnabled()) {
    // The circle's visibility follows the DOUBLE type, while the animator flag is also raised for
    // any piece with rotation enabled.
    if (stavo::Animator* animator = settings().rotateCircleAnimator.Get()) animator->SetBool(RotateFlag, true);
  }
  ConnectDragEvents(*piece);
  PublishPieceSpawn(piece);
  RememberLastCreated(piece);
  return piece;
}

bool RegularPieceTray::IsTrayEmpty() const { return pieces().empty(); }

void RegularPieceTray::HandleOnDragStart(IPiece& /*sender*/) { SetActiveStatusOfRotationCircle(false); }

void RegularPieceTray::HandleOnDragEnd(IPiece& /*sender*/) {
  const auto held = pieces();
  if (held.empty()) return;
  const IPiece& piece = *held.front();
  // No hiding branch is needed here, because drag start has already switched the hint off.
  if (piece.isRotationEnabled() && piece.blocks().size() > 1) SetActiveStatusOfRotationCircle(true);
}

void RegularPieceTray::RemovePiece(const stavo::Ref<IPiece>& piece) {
  const auto held = std::find(pieces_.begin(), pieces_.end(), piece);
  if (held == pieces_.end() || !piece) return;
  piece->Destroy();
  // Dropping the handle right away lets the next SpawnPiece succeed without waiting for the piece
  // to count as dead.
  pieces_.erase(held);
}

}  // namespace Plovix::Game
