/*
 * Turns the touch reports of the Selectable into moves, turns and drops. The first drag report
 * records the start, later ones move the piece by the finger's steps, and once the finger passes
 * the threshold StartDrag sets up a lift that ApplyLift spreads over the following reports. The
 * release then either publishes a drop or counts as a tap that turns the piece, unless a fly-back
 * is running. HandleOnDeselect finally clears the per-touch state for the next touch.
 */
#include "Game/Core/Pieces/Piece.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Core/Pieces/TurnTween.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/Effect.h"

namespace Plovix::Game {
namespace {

constexpr float LiftSeconds = 0.2f;
// A squared world distance: a finger that moves less than about 0.447 units has tapped.
constexpr float DragThresholdSquared = 0.2f;
// The lowest block ends this far above the finger.
constexpr float FloatHeight = 4;
constexpr float TurnSeconds = 0.2f;
constexpr float ScaleSeconds = 0.2f;
constexpr float FlyBackSeconds = 0.2f;

float SquaredDistance(stavo::Vector2 a, stavo::Vector2 b) {
  const stavo::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

void MoveBy(stavo::Transform& transform, float dx, float dy) {
  const stavo::Vector3 position = transform.Position();
  transform.SetPosition({position.x + dx, position.y + dy, position.z});
}

}  // namespace

void Piece::Awake() {
  selectable_ = GetSceneObject().GetComponent<InputSystem::Selectable>();
  if (!selectable_) throw sys::InvalidOperationException("A piece needs a Selectable on its object.");
  // The handlers capture this, so the three ids are kept for OnDestroy to unsubscribe with.
  selectSubscription_ = selectable_->OnSelect.Subscribe([this](InputSystem::Selectable& s) { HandleOnSelect(s); });
  deselectSubscription_ =
      selectable_->OnDeselect.Subscribe([this](InputSystem::Selectable& s) { HandleOnDeselect(s); });
  dragSubscription_ = selectable_->OnDrag.Subscribe(
      [this](InputSystem::Selectable& s, const InputSystem::DragEventArgs& drag) { HandleOnDrag(s, drag); });
}

void Piece::OnDestroy() {
  // Empty when Awake threw before subscribing, so there is nothing to undo.
  if (!selectable_) return;
  selectable_->OnSelect.Unsubscribe(selectSubscription_);
  selectable_->OnDeselect.Unsubscribe(deselectSubscription_);
  selectable_->OnDrag.Unsubscribe(dragSubscription_);
}

// Reads the live angle, so during a turn this is an in-between value, with its fraction cut off.
int Piece::rotation() const { return static_cast<int>(GetTransform().EulerAngles().z); }

void Piece::AddBlock(stavo::Ref<IBlock> block) {
  stavo::Transform& blockTransform = block->transform();
  float x = 0;
  // Each existing block moves half a distance left and the new one goes a full distance right of
  // the last. With a spacing of 0.55 the first block sits at 0; adding a second moves it to -0.55
  // and puts the new one at -0.55 + 1.1 = 0.55.
  if (!blocks_.empty()) {
    for (const auto& existing : blocks_) {
      stavo::Transform& t = existing->transform();
      const stavo::Vector3 at = t.LocalPosition();
      t.SetLocalPosition({at.x - blockSpacing_, at.y, at.z});
    }
    x = blocks_.back()->transform().LocalPosition().x + 2 * blockSpacing_;
  }
  blockTransform.SetParent(&GetTransform(), false);
  blockTransform.SetLocalPosition({x, 0, 0});
  blocks_.push_back(block);
  blockTransform.SetLocalScale(stavo::Vector3::Zero());
  ScaleTo(blockTransform.GetSceneObject(), 1, stavo::Ease::InCubic);
}

void Piece::ScaleTo(stavo::SceneObject& object, float scale, stavo::Ease ease) {
  stavo::Tweens::Scale(object, {scale, scale, scale}, ScaleSeconds)->SetEase(ease);
}

void Piece::SetAlpha(float alpha) {
  for (const auto& renderer : GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
    renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
  }
}

void Piece::CancelTurns() {
  for (const auto& turn : turns_) turn->Cancel();
  turns_.clear();
}

void Piece::Rotate() {
  if (blocks_.size() <= 1 || !isRotationEnabled_) return;
  // Counts quarter turns from 0 to 3 and wraps, so the target angles run 0, -90, -180, -270 and
  // then 0 again. The target comes from this count and not from the current angle, so interrupted
  // turns do not add up to a skewed piece.
  rotationCount_ = rotationCount_ + 1 == 4 ? 0 : rotationCount_ + 1;
  const float pieceAngle = -90.0f * static_cast<float>(rotationCount_);
  // A tap during a turn starts the next one from where the piece is.
  CancelTurns();
  turns_.push_back(TurnTween::To(GetSceneObject(), pieceAngle, TurnSeconds));
  for (const auto& block : blocks_) {
    if (!block) continue;
    block->RotateDots(pieceAngle);
    turns_.push_back(TurnTween::To(block->transform().GetSceneObject(), -pieceAngle, TurnSeconds));
  }
  Publish(MessageBus::Topic::PIECE_ROTATE);
  Shell::ServiceProvider::GetAudio()->PlayEffect(TovelGames::Framework::Core::Audio::Effect::ROTATE);
}

void Piece::CancelDrop() {
  isCancelled_ = true;
  // A second refusal restarts the flight, so the first one's end does not clear the flag early.
  if (flyBack_) flyBack_->Cancel();
  flyBack_ = stavo::Tweens::LocalMove(GetSceneObject(), stavo::Vector3::Zero(), FlyBackSeconds);
  flyBack_->SetEase(stavo::Ease::OutSine).OnComplete([this] { isCancelled_ = false; });
}

void Piece::Destroy() { stavo::Engine::Current().Destroy(GetSceneObject()); }

stavo::Ref<IBlock> Piece::GetLowestBlock() const {
  stavo::Ref<IBlock> lowest;
  for (const auto& block : blocks_) {
    if (!block) continue;
    if (!lowest || block->transform().Position().y < lowest->transform().Position().y) lowest = block;
  }
  return lowest;
}

void Piece::HandleOnSelect(InputSystem::Selectable& /*sender*/) {}

void Piece::HandleOnDrag(InputSystem::Selectable& /*sender*/, const InputSystem::DragEventArgs& drag) {
  // The first report of a touch serves as its own predecessor, so its step is zero and the piece
  // does not jump to the finger.
  if (!initialDragEventArgs_) {
    initialDragEventArgs_ = drag;
    previousDragEventArgs_ = drag;
  }
  if (isDragEnabled_) {
    const stavo::Vector2 step = drag.worldPosition - previousDragEventArgs_->worldPosition;
    MoveBy(GetTransform(), step.x, step.y);
    if (isLifting_) ApplyLift();
  }
  // Runs with drag off as well: the piece stays still, but the release is then a drop.
  if (!didStartDrag_ && SquaredDistance(initialDragEventArgs_->worldPosition, drag.worldPosition) > DragThresholdSquared) {
    StartDrag(drag);
  }
  // Updated with drag off too, so switching drag on during a touch continues from the finger's
  // latest place instead of jumping.
  previousDragEventArgs_ = drag;
}

void Piece::ApplyLift() {
  // The first report at or after the lift's end completes it, so the piece always ends at its height.
  const float t = std::clamp((stavo::Time::time() - dragStartTime_) / LiftSeconds, 0.0f, 1.0f);
  // Adds just the part of the lift gained since the last report, because the finger's own steps
  // move the piece as well. With a distance of 5, a report at 0.05 s (t = 0.25) raises it by 1.25,
  // and one at 0.1 s (t = 0.5) by 2.5 - 1.25 = 1.25 more.
  MoveBy(GetTransform(), xPos_ * t - previousLerpXValue_, floatDistance_ * t - previousLerpValue_);
  previousLerpValue_ = floatDistance_ * t;
  previousLerpXValue_ = xPos_ * t;
  if (t >= 1) isLifting_ = false;
}

void Piece::StartDrag(const InputSystem::DragEventArgs& drag) {
  didStartDrag_ = true;
  isLifting_ = true;
  dragStartTime_ = stavo::Time::time();
  const stavo::Ref<IBlock> lowest = GetLowestBlock();
  const float lowestY = lowest ? lowest->transform().Position().y : GetTransform().Position().y;
  // Measured from the lowest block, so that a piece of any rotation clears the finger. With the
  // finger at y = 1 and the lowest block at 0.5 the distance is 4.5, which brings that block to 5,
  // FloatHeight above the finger.
  floatDistance_ = drag.worldPosition.y - lowestY + FloatHeight;
  previousLerpXValue_ = 0;
  // The sideways part of the lift, which brings the piece's centre over the finger.
  xPos_ = drag.worldPosition.x - GetTransform().Position().x;
  DragStart();
  for (const auto& block : blocks_) {
    if (block) block->ShowShadow();
  }
}

void Piece::HandleOnDeselect(InputSystem::Selectable& /*sender*/) {
  // Must run before the resets below: Deselect reads didStartDrag_ to tell a drop from a tap.
  if (!isCancelled_) Deselect();
  DragEnd();
  for (const auto& block : blocks_) {
    if (block) block->HideShadow();
  }
  // An empty initial value marks the next report as the first of a touch, which then overwrites
  // the previous arguments too, so those need no reset.
  initialDragEventArgs_.reset();
  didStartDrag_ = false;
  isLifting_ = false;
  // StartDrag clears just the sideways counterpart, so without this reset the next lift would
  // begin by subtracting the height of the last one.
  previousLerpValue_ = 0;
}

void Piece::Deselect() {
  if (didStartDrag_) {
    // Delivery is synchronous: subscribers have handled the drop, and may have called CancelDrop,
    // before DragEnd and the hiding of the shadows run.
    Publish(MessageBus::Topic::PIECE_DROP);
    return;
  }
  // A tap may still have moved the piece by less than the threshold, so it returns to the slot's
  // origin before it turns.
  GetTransform().SetLocalPosition(stavo::Vector3::Zero());
  Rotate();
}

void Piece::DragStart() { OnDragStart.Raise(*this); }

void Piece::DragEnd() { OnDragEnd.Raise(*this); }

void Piece::Publish(MessageBus::Topic topic) {
  if (messageBus_ == nullptr) return;
  // The origin holds a Ref<IPiece>, not a Ref<Piece>, so subscribers have to unwrap it as the
  // interface type.
  messageBus_->Publish(MessageBus::Event(topic, sys::Object(stavo::Ref<IPiece>(*this))));
}

}  // namespace Plovix::Game
