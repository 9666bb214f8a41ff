/*
 * Connects a generator, a message bus and a spawn controller into a tray that plays one piece. The
 * controller decides when a piece is needed and calls back into SpawnPiece, which generates it,
 * parents it, hooks up its drags and publishes it; the controller then keeps the returned handle
 * as its current or preview piece. The rotation hint is worked out from that current piece. The
 * controller exists from construction on, but spawning needs Init for the generator and bus.
 */
#include "Game/Core/Trays/PieceTray.h"

#include <memory>
#include <utility>

#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Trays/SpawnPieceController.h"

namespace Plovix::Game {

PieceTray::PieceTray(Settings settings) : settings_(std::move(settings)) {
  SetSpawnPieceController(std::make_unique<SpawnPieceController>());
}

// Defined here, where SpawnPieceController is a complete type, because the header only declares it
// and unique_ptr needs the full type to delete it.
PieceTray::~PieceTray() = default;

void PieceTray::Init(std::shared_ptr<IPieceGenerator> pieceGenerator, std::shared_ptr<MessageBus> bus) {
  pieceGenerator_ = std::move(pieceGenerator);
  messageBus_ = std::move(bus);
  messageBus_->Subscribe(MessageBus::Topic::TUTORIAL_END, *this);
  subscribed_ = true;
}

void PieceTray::OnDestroy() {
  // Without Init there is no bus, and the flag keeps this from dereferencing a null pointer.
  if (subscribed_) messageBus_->Unsubscribe(MessageBus::Topic::TUTORIAL_END, *this);
  subscribed_ = false;
}

void PieceTray::OnEvent(const MessageBus::Event& event) {
  if (event.topic != MessageBus::Topic::TUTORIAL_END) return;
  // Nothing spawns here. The request waits in the controller until its selectable place is empty
  // and a piece is asked for, and it replaces an earlier request still waiting.
  spawnPieceController_->SetNextPieceToGenerate({std::vector<BlockType>{BlockType::TWO}, PieceType::SINGLE});
}

void PieceTray::SetPieceGenerator(std::shared_ptr<IPieceGenerator> pieceGenerator) {
  pieceGenerator_ = std::move(pieceGenerator);
}

void PieceTray::SetSpawnPieceController(std::unique_ptr<SpawnPieceController> controller) {
  spawnPieceController_ = std::move(controller);
  // The controller reaches the tray through this back pointer, so it must be set before any create
  // call. The controller passed in must not be null. Handles held by the former controller are not
  // carried over.
  spawnPieceController_->SetPieceTrayController(*this);
}

stavo::Ref<IPiece> PieceTray::GeneratePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType,
                                            bool ignoreWeights) const {
  // Without a type, both the pool and ignoreWeights are disregarded.
  if (!pieceType) return pieceGenerator_->Generate();
  return pieceGenerator_->Generate(typePool, *pieceType, ignoreWeights);
}

void PieceTray::PutInto(IPiece& piece, stavo::SceneObject& parent) {
  piece.transform().SetParent(&parent.GetTransform());
  // Set after the parent, so that zero is measured from the new parent.
  piece.transform().SetLocalPosition(stavo::Vector3::Zero());
}

void PieceTray::ConnectDragEvents(IPiece& piece) {
  // The drag events belong to the concrete Piece; any other IPiece is left without hint handling.
  auto* draggable = dynamic_cast<Piece*>(&piece);
  if (!draggable) return;
  // The callbacks hold a handle instead of `this`, since a piece's events may fire after the tray
  // is gone.
  const stavo::Ref<PieceTray> self(*this);
  draggable->OnDragStart.Subscribe([self](Piece& sender) {
    if (PieceTray* tray = self.Get()) tray->HandleOnDragStart(sender);
  });
  draggable->OnDragEnd.Subscribe([self](Piece& sender) {
    if (PieceTray* tray = self.Get()) tray->HandleOnDragEnd(sender);
  });
}

void PieceTray::PublishPieceSpawn(const stavo::Ref<IPiece>& piece) {
  auto data = std::make_shared<MessageBus::EventData>();
  (*data)[PieceKey] = piece;
  messageBus_->Publish(MessageBus::Event(MessageBus::Topic::PIECE_SPAWN, stavo::Ref<PieceTray>(*this), std::move(data)));
}

stavo::Ref<IPiece> PieceTray::SpawnPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) {
  stavo::Ref<IPiece> piece = GeneratePiece(typePool, pieceType);
  if (!piece) return {};
  PutInto(*piece, GetSceneObject());
  ConnectDragEvents(*piece);
  // The piece is already parented and hooked up when it is announced, but the controller stores it
  // as current or preview only after this method returns.
  PublishPieceSpawn(piece);
  lastActivePiece_ = piece;
  return piece;
}

bool PieceTray::IsTrayEmpty() const { return !spawnPieceController_->CurrentPiece(); }

void PieceTray::HandleOnDragStart(IPiece& /*sender*/) { SetActiveStatusOfRotationCircle(false); }

void PieceTray::HandleOnDragEnd(IPiece& /*sender*/) { CheckForRotationPiece(); }

void PieceTray::CheckForRotationPiece() {
  const IPiece* current = CurrentPiece().Get();
  // A piece with one block never shows the hint, even with rotation enabled, since 1 > 1 is false;
  // two blocks are enough. With no current piece the hint is switched off.
  SetActiveStatusOfRotationCircle(current && current->isRotationEnabled() && current->blocks().size() > 1);
}

void PieceTray::SetActiveStatusOfRotationCircle(bool on) {
  // The animator and the circle are checked separately, so either works without the other.
  if (stavo::Animator* animator = settings_.rotateCircleAnimator.Get()) animator->SetBool(RotateFlag, on);
  if (stavo::SpriteRenderer* circle = settings_.rotateCircleSpriteRenderer.Get()) circle->SetEnabled(on);
}

void PieceTray::CreateSelectablePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) {
  spawnPieceController_->CreateSelectablePiece(typePool, pieceType);
}

void PieceTray::CreateNextPreviewPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) {
  spawnPieceController_->CreateNexPreviewPiece(typePool, pieceType);
}

void PieceTray::EraseSelectable() { spawnPieceController_->EraseSelectable(); }

void PieceTray::SwitchPreviewToSelectable() { spawnPieceController_->SwitchPreviewToSelectable(); }

void PieceTray::PresentSelectableToPlayer() { spawnPieceController_->PresentSelectableToPlayer(); }

stavo::Ref<IPiece> PieceTray::CurrentPiece() const { return spawnPieceController_->CurrentPiece(); }

void PieceTray::SetCurrentPiece(stavo::Ref<IPiece> piece) { spawnPieceController_->SetCurrentPiece(std::move(piece)); }

stavo::Ref<IPiece> PieceTray::PreviewPiece() const { return spawnPieceController_->PreviewPiece(); }

}  // namespace Plovix::Game
