/*
 * Adds the tray's behaviour on top of the base piece: the touch overrides call the base first and
 * then change the piece's size, draw order or hint. A select raises the piece, and a deselect or
 * the end of a drag lowers it, with one flag keeping the two balanced. Bus membership lasts from
 * Start to Release, which both ways of removing the piece share.
 */
#include "Game/Core/Pieces/MultiTrayPiece.h"

#include "Engine/Host/Engine.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Ease.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {
namespace {

constexpr int HeldSortingRaise = 2;
constexpr float HeldScale = 1.0f;
constexpr float TrayScale = 0.7f;

}  // namespace

void MultiTrayPiece::Start() {
  // Outside the piece's subtree the hint no longer follows the piece's turns and scaling, and
  // Release has to destroy it separately.
  if (rotateGizmos_) rotateGizmos_->GetTransform().SetParent(nullptr, true);
  messBus_ = Shell::PlovixServiceProvider::GetService<MessageBus>();
  if (!messBus_) return;
  messBus_->Subscribe(MessageBus::Topic::MERGE_CHAIN_END, *this);
  messBus_->Subscribe(MessageBus::Topic::BLOCKS_MERGE, *this);
}

void MultiTrayPiece::OnEvent(const MessageBus::Event& event) {
  const stavo::Ref<stavo::BoxCollider2D> collider = GetSceneObject().GetComponent<stavo::BoxCollider2D>();
  if (!collider) return;
  if (event.topic == MessageBus::Topic::MERGE_CHAIN_END) collider->SetEnabled(true);
  if (event.topic == MessageBus::Topic::BLOCKS_MERGE) collider->SetEnabled(false);
}

void MultiTrayPiece::Release() {
  // Destroy and OnDestroy may both come through here for one piece; the reset pointer makes the
  // second pass skip the unsubscribing.
  if (messBus_) {
    messBus_->Unsubscribe(MessageBus::Topic::MERGE_CHAIN_END, *this);
    messBus_->Unsubscribe(MessageBus::Topic::BLOCKS_MERGE, *this);
    messBus_.reset();
  }
  stavo::Engine::Current().Destroy(rotateGizmos_);
}

void MultiTrayPiece::Destroy() {
  Release();
  Piece::Destroy();
}

// However the piece goes (a scene unload too), the bus must not keep it.
void MultiTrayPiece::OnDestroy() {
  Release();
  Piece::OnDestroy();
}

void MultiTrayPiece::DragStart() {
  Piece::DragStart();
  if (rotateGizmos_) rotateGizmos_->SetActive(false);
}

void MultiTrayPiece::DragEnd() {
  Piece::DragEnd();
  Lower();
}

void MultiTrayPiece::Deselect() {
  Piece::Deselect();
  Lower();
}

void MultiTrayPiece::HandleOnSelect(InputSystem::Selectable& sender) {
  Piece::HandleOnSelect(sender);
  Raise();
}

void MultiTrayPiece::Raise() {
  if (isRaised_) return;
  isRaised_ = true;
  AddSpriteRenderOrder(GetTransform(), HeldSortingRaise);
  ScaleTo(GetSceneObject(), HeldScale, stavo::Ease::OutSine);
}

void MultiTrayPiece::Lower() {
  // An ordinary release calls Deselect and then DragEnd, so the second call stops here; otherwise
  // the raise would be subtracted twice.
  if (!isRaised_) return;
  isRaised_ = false;
  AddSpriteRenderOrder(GetTransform(), -HeldSortingRaise);
  ScaleTo(GetSceneObject(), TrayScale, stavo::Ease::OutSine);
}

void MultiTrayPiece::AddSpriteRenderOrder(stavo::Transform& transform, int delta) {
  for (const auto& renderer : transform.GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
    // A relative change keeps the sprites' order among themselves: orders 1 and 3 become 3 and 5
    // when raised, and return to 1 and 3 when lowered.
    renderer->SetSortingOrder(renderer->SortingOrder() + delta);
  }
}

}  // namespace Plovix::Game
