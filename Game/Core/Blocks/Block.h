#pragma once
// The block component of every block template: its kind, its own sprite, the level dots and the drop
// shadow. Blocks sort with the pieces ("Piece") until first placed into a cell, then with the board
// ("Block").

#include <vector>

#include "Base/Event.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {

class Block final : public stavo::Component, public IBlock {
 public:
  // The parts are built by the template; `dotContainer` and `shadowRenderer` may be empty.
  Block(BlockType type, stavo::Ref<stavo::SpriteRenderer> spriteRenderer, stavo::Ref<stavo::SceneObject> dotContainer,
        stavo::Ref<stavo::SpriteRenderer> shadowRenderer);

  // The bus BLOCK_DESTROY goes to; not owned, it outlives the game's blocks.
  void Init(MessageBus& messageBus) { messageBus_ = &messageBus; }

  stavo::Color color() const override;
  void SetColor(stavo::Color color) override;
  BlockType type() const override { return type_; }
  stavo::Transform& transform() const override { return GetTransform(); }
  // Nothing hits blocks: throws sys::NotImplementedException.
  void Hit() override;
  // Publishes BLOCK_DESTROY when the block has a bus, then destroys the block's object at the end of the frame.
  void Destroy() override;
  void HideDots() override;
  void ShowShadow() override;
  void HideShadow() override;
  // Tweens the dot container to `rotation` degrees over 0.3 s (quad in-out).
  void RotateDots(float rotation) override;

  const std::vector<stavo::Ref<stavo::SpriteRenderer>>& dotSpriteRenderers() const { return dotSpriteRenderers_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetSortingLayer(const char* layer);

  BlockType type_;
  MessageBus* messageBus_ = nullptr;
  stavo::Ref<stavo::SpriteRenderer> spriteRenderer_;
  std::vector<stavo::Ref<stavo::SpriteRenderer>> dotSpriteRenderers_;
  stavo::Ref<stavo::SceneObject> dotContainer_;
  stavo::Ref<stavo::SpriteRenderer> shadowRenderer_;
  sys::SubscriptionId placedSubscription_ = 0;
};

}  // namespace Plovix::Game
