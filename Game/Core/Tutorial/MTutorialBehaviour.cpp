/*
 * Builds the badge and the touch area of a block and ties them to three sources of events: the
 * grid element's placement, taps on the area and the message bus. Awake hides the badge, switches
 * the collider off and subscribes to placement and taps; Start adds the bus. Placement then
 * enables the collider and, if the stored flag still allows it, shows the badge. A tap or another
 * block of the same kind hides it again, and OnDestroy undoes the subscriptions.
 */
#include "Game/Core/Tutorial/MTutorialBehaviour.h"

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/World.h"
#include "Game/Core/Blocks/Block.h"
#include "Game/Core/Score/BusEventValues.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

// Start and OnDestroy both loop over this list, so a topic added here is subscribed and
// unsubscribed alike; it also needs a case in OnEvent.
constexpr Topic TutorialTopics[] = {Topic::GAME_END, Topic::BLOCK_PLACE, Topic::BLOCK_LEVELUP};
constexpr const char* QuestionMarkName = "QuestionMark";
constexpr const char* QuestionMarkSprite = "question-mark";
// A badge on the block's upper right corner, above the block and its dots once it lies on the board.
constexpr stavo::Vector2 QuestionMarkSize{0.5f, 0.5f};
constexpr stavo::Vector3 QuestionMarkCorner{0.32f, 0.32f, 0};
constexpr const char* QuestionMarkLayer = "Block";
constexpr int QuestionMarkOrder = 10;
constexpr const char* TouchAreaName = "TouchArea";
constexpr const char* TouchAreaLayer = "Block";

}  // namespace

stavo::Ref<MTutorialBehaviour> MTutorialBehaviour::AttachTo(stavo::SceneObject& blockObject, stavo::Vector2 touchSize) {
  stavo::World& world = blockObject.GetWorld();
  stavo::Ref<stavo::SceneObject> questionMark = world.CreateObject(QuestionMarkName);
  questionMark->GetTransform().SetParent(&blockObject.GetTransform(), false);
  questionMark->GetTransform().SetLocalPosition(QuestionMarkCorner);
  stavo::Ref<stavo::SpriteRenderer> badge = questionMark->AddComponent<stavo::SpriteRenderer>();
  badge->SetSprite(stavo::Sprites::Load(QuestionMarkSprite));
  badge->SetSize(QuestionMarkSize);
  badge->SetSortingLayerName(QuestionMarkLayer);
  badge->SetSortingOrder(QuestionMarkOrder);
  stavo::Ref<stavo::SceneObject> touchArea = world.CreateObject(TouchAreaName);
  touchArea->GetTransform().SetParent(&blockObject.GetTransform(), false);
  // Draws nothing; it sorts the touch area above the cell under the block, so a tap finds it first.
  stavo::Ref<stavo::SpriteRenderer> sorting = touchArea->AddComponent<stavo::SpriteRenderer>();
  sorting->SetColor(stavo::Color::White().WithAlpha(0));
  sorting->SetSortingLayerName(TouchAreaLayer);
  stavo::Ref<stavo::BoxCollider2D> collider = touchArea->AddComponent<stavo::BoxCollider2D>();
  collider->SetSize(touchSize);
  // The block and its grid element are looked up on the object here, so both components must have
  // been added before this call.
  return blockObject.AddComponent<MTutorialBehaviour>(
      Settings{blockObject.GetComponent<Block>(), questionMark, blockObject.GetComponent<GridSystem::GridElement>(),
               collider});
}

void MTutorialBehaviour::Awake() {
  SetQuestionMarkShown(false);
  if (settings_.collider) {
    // Off until OnPlaced, so a block that is not on the board yet takes no taps through this area.
    settings_.collider->SetEnabled(false);
    stavo::SceneObject& area = settings_.collider->GetSceneObject();
    tap_ = area.GetComponent<stavo::ColliderTap>();
    // A tap component already on the area is reused, so that one tap is not reported by two of
    // them.
    if (!tap_) tap_ = area.AddComponent<stavo::ColliderTap>();
    // The handler holds a reference to this component and tests it before the call, as a tap could
    // arrive after the component is gone.
    const stavo::Ref<MTutorialBehaviour> self(*this);
    tapSubscription_ = tap_->OnTapped.Subscribe([self] {
      if (self) self->OnTapped();
    });
  }
  if (settings_.gridElement) {
    const stavo::Ref<MTutorialBehaviour> self(*this);
    placedSubscription_ = settings_.gridElement->OnElementPlaced.Subscribe([self](GridSystem::GridElement&) {
      if (self) self->OnPlaced();
    });
  }
}

void MTutorialBehaviour::Start() {
  bus_ = Shell::PlovixServiceProvider::GetService<MessageBus>();
  // Without a bus the badge still appears on placement and goes on a tap, but nothing is published
  // and other blocks are not noticed.
  if (!bus_) return;
  for (const Topic topic : TutorialTopics) bus_->Subscribe(topic, *this);
}

void MTutorialBehaviour::OnDestroy() {
  if (bus_) {
    for (const Topic topic : TutorialTopics) bus_->Unsubscribe(topic, *this);
    // With the bus released, OnTapped publishes nothing more.
    bus_.reset();
  }
  // The grid element and the tap component may be destroyed before this one, hence the tests.
  if (settings_.gridElement) settings_.gridElement->OnElementPlaced.Unsubscribe(placedSubscription_);
  if (tap_) tap_->OnTapped.Unsubscribe(tapSubscription_);
}

bool MTutorialBehaviour::isQuestionMarkShown() const {
  return settings_.questionMarkGO && settings_.questionMarkGO->ActiveSelf();
}

void MTutorialBehaviour::SetQuestionMarkShown(bool shown) {
  if (settings_.questionMarkGO) settings_.questionMarkGO->SetActive(shown);
}

void MTutorialBehaviour::OnPlaced() {
  // Enabled before the flag is checked, so blocks placed after the first one can still be tapped,
  // though they show no badge.
  if (settings_.collider) settings_.collider->SetEnabled(true);
  const auto db = Shell::ServiceProvider::GetDB();
  // A missing key reads as true: the first placement shows the badge and stores false, and later
  // placements, also in later sessions, return here.
  if (!db->GetBool(M_FIRST_DISPLAY_KEY, true)) return;
  SetQuestionMarkShown(true);
  db->SetBool(M_FIRST_DISPLAY_KEY, false, true);
}

void MTutorialBehaviour::OnEvent(const MessageBus::Event& event) {
  switch (event.topic) {
    case Topic::BLOCK_PLACE:
      // The two topics carry the block differently: a placed block is the event's origin, a
      // levelled-up one is the value under "new_block".
      OnBlockAdded(EventOrigin<stavo::Ref<IBlock>>(event));
      break;
    case Topic::BLOCK_LEVELUP:
      OnBlockAdded(EventValue<stavo::Ref<IBlock>>(event, "new_block"));
      break;
    case Topic::GAME_END:
      // Destroying the block's object takes the badge and the touch area along, as they are its
      // children.
      stavo::Engine::Current().Destroy(GetSceneObject());
      break;
    default:
      break;
  }
}

void MTutorialBehaviour::OnBlockAdded(const stavo::Ref<IBlock>& block) {
  // Events about the attached block are skipped, since the BLOCK_PLACE of its own placement could
  // otherwise hide the badge it has just received.
  if (!block || block->type() != BlockType::SEVEN || block == settings_.attachedBlock) return;
  if (isQuestionMarkShown()) SetQuestionMarkShown(false);
}

void MTutorialBehaviour::OnTapped() {
  if (isQuestionMarkShown()) SetQuestionMarkShown(false);
  // Published for each tap, whether or not the badge was showing, with this behaviour as the
  // origin.
  if (bus_) bus_->Publish(MessageBus::Event(Topic::M_TUTORIAL_CLICK, sys::Object(stavo::Ref<MTutorialBehaviour>(*this))));
}

}  // namespace Plovix::Game
