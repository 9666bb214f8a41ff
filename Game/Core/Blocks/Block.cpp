/*
 * Keeps a block's sprites together on one sorting layer and announces its destruction. Awake
 * collects the dot renderers and subscribes to the grid element's placement event, which later
 * moves all the sprites from the piece layer to the board layer; OnDestroy ends that subscription.
 * Destroy publishes its event before it asks the engine to remove the object.
 */
#include "Game/Core/Blocks/Block.h"

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Core/GridSystem/GridElement.h"

namespace Plovix::Game {
namespace {

constexpr const char* PieceLayer = "Piece";
constexpr const char* BoardLayer = "Block";
constexpr float DotTurnSeconds = 0.3f;

}  // namespace

Block::Block(BlockType type, stavo::Ref<stavo::SpriteRenderer> spriteRenderer, stavo::Ref<stavo::SceneObject> dotContainer,
             stavo::Ref<stavo::SpriteRenderer> shadowRenderer)
    : type_(type),
      spriteRenderer_(std::move(spriteRenderer)),
      dotContainer_(std::move(dotContainer)),
      shadowRenderer_(std::move(shadowRenderer)) {}

void Block::Awake() {
  if (auto element = GetSceneObject().GetComponent<GridSystem::GridElement>()) {
    placedSubscription_ = element->OnElementPlaced.Subscribe([this](GridSystem::GridElement&) { SetSortingLayer(BoardLayer); });
  }
  // Any sprite renderer found here that is neither the block's own nor the shadow counts as a dot,
  // so an extra sprite in the template would be hidden by HideDots too.
  for (const auto& renderer : GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
    if (renderer != spriteRenderer_ && renderer != shadowRenderer_) dotSpriteRenderers_.push_back(renderer);
  }
  // Has to follow the search above, or the dots would miss the piece layer.
  SetSortingLayer(PieceLayer);
  HideShadow();
}

void Block::OnDestroy() {
  // The handler captures `this`, so it must not stay subscribed after the block is gone.
  if (auto element = GetSceneObject().GetComponent<GridSystem::GridElement>()) {
    element->OnElementPlaced.Unsubscribe(placedSubscription_);
  }
}

void Block::SetSortingLayer(const char* layer) {
  if (spriteRenderer_) spriteRenderer_->SetSortingLayerName(layer);
  if (shadowRenderer_) shadowRenderer_->SetSortingLayerName(layer);
  for (const auto& dot : dotSpriteRenderers_) {
    if (dot) dot->SetSortingLayerName(layer);
  }
}

stavo::Color Block::color() const { return spriteRenderer_->GetColor(); }

void Block::SetColor(stavo::Color color) { spriteRenderer_->SetColor(color); }

void Block::Hit() { throw sys::NotImplementedException("Block.Hit"); }

void Block::Destroy() {
  if (messageBus_ != nullptr) {
    messageBus_->Publish(MessageBus::Event(MessageBus::Topic::BLOCK_DESTROY, sys::Object(stavo::Ref<IBlock>(*this))));
  }
  stavo::Engine::Current().Destroy(GetSceneObject());
}

void Block::HideDots() {
  for (const auto& dot : dotSpriteRenderers_) {
    if (dot) dot->SetEnabled(false);
  }
}

void Block::ShowShadow() {
  if (shadowRenderer_) shadowRenderer_->SetEnabled(true);
}

void Block::HideShadow() {
  if (shadowRenderer_) shadowRenderer_->SetEnabled(false);
}

void Block::RotateDots(float rotation) {
  // Kinds without dots have no container to turn.
  if (!dotContainer_) return;
  stavo::Tweens::LocalRotateZ(*dotContainer_, rotation, DotTurnSeconds)->SetEase(stavo::Ease::InOutQuad);
}

}  // namespace Plovix::Game
