#pragma once
// The one-time explanation of the block of kind SEVEN: the first such block placed on the board shows
// a question mark; a tap on the block publishes M_TUTORIAL_CLICK (the game then opens the explanation).
// Another SEVEN appearing hides the question mark; the block's object goes when the game ends.
//
// A component on the SEVEN block's object. Taps come through a ColliderTap on the touch area's
// object (added when missing). The scene's bus is taken from the scene registry when it starts.

#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/ColliderTap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {

class MTutorialBehaviour final : public stavo::Component, public MessageBus::Subscriber {
 public:
  // True until the first question mark was shown.
  static constexpr const char* M_FIRST_DISPLAY_KEY = "m_first_display_key";

  struct Settings {
    stavo::Ref<IBlock> attachedBlock;
    stavo::Ref<stavo::SceneObject> questionMarkGO;
    stavo::Ref<GridSystem::GridElement> gridElement;
    // The touch area.
    stavo::Ref<stavo::BoxCollider2D> collider;
  };

  explicit MTutorialBehaviour(Settings settings) : settings_(std::move(settings)) {}

  // Gives a block's object (carrying its Block and GridElement) the question-mark child, a touch
  // area of `touchSize` and this behaviour; for the template of kind SEVEN.
  static stavo::Ref<MTutorialBehaviour> AttachTo(stavo::SceneObject& blockObject, stavo::Vector2 touchSize);

  bool isQuestionMarkShown() const;

  // GAME_END, BLOCK_PLACE, BLOCK_LEVELUP.
  void OnEvent(const MessageBus::Event& event) override;
  void OnTapped();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlaced();
  void OnBlockAdded(const stavo::Ref<IBlock>& block);
  void SetQuestionMarkShown(bool shown);

  Settings settings_;
  std::shared_ptr<MessageBus> bus_;
  stavo::Ref<stavo::ColliderTap> tap_;
  sys::SubscriptionId placedSubscription_ = 0;
  sys::SubscriptionId tapSubscription_ = 0;
};

}  // namespace Plovix::Game
