#pragma once
// The piece the player drags from a tray onto the board: one block, or two side by side. It follows the
// finger and floats above it so the finger does not hide it, turns a quarter when tapped, and on
// release asks the board to place it (PIECE_DROP) or, after a tap, goes back to its tray slot.
// Needs a Selectable on its object (the template adds one first).

#include <optional>
#include <vector>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tween.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/InputSystem/DragEventArgs.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/IPiece.h"

namespace Plovix::Game {

class Piece : public stavo::Component, public IPiece {
 public:
  // Handlers receive the piece as sender (the trays listen).
  sys::Event<Piece&> OnDragStart;
  sys::Event<Piece&> OnDragEnd;

  // `blockSpacing`: half the distance between the centres of two neighbouring blocks.
  explicit Piece(float blockSpacing) : blockSpacing_(blockSpacing) {}

  // The bus PIECE_DROP and PIECE_ROTATE go to; not owned, it outlives the game's pieces.
  void Init(MessageBus& messageBus) { messageBus_ = &messageBus; }
  float blockSpacing() const { return blockSpacing_; }

  stavo::Transform& transform() const override { return GetTransform(); }
  std::vector<stavo::Ref<IBlock>> blocks() const override { return blocks_; }
  PieceType type() const override { return blocks_.size() > 1 ? PieceType::DOUBLE : PieceType::SINGLE; }
  bool isRotationEnabled() const override { return isRotationEnabled_; }
  void SetRotationEnabled(bool enabled) override { isRotationEnabled_ = enabled; }
  bool isDragEnabled() const override { return isDragEnabled_; }
  void SetDragEnabled(bool enabled) override { isDragEnabled_ = enabled; }
  int rotation() const override;
  // A quarter turn clockwise over 0.2 s with the dots kept upright; nothing for one block or when
  // rotation is off. Publishes PIECE_ROTATE and plays "ROTATE" (the audio service must be registered).
  void Rotate() override;
  // Every sprite in the piece, its blocks included, keeping their colours.
  void SetAlpha(float alpha) override;
  // Keeps the blocks 2 × blockSpacing apart and centred; the new one grows in over 0.2 s.
  void AddBlock(stavo::Ref<IBlock> block) override;
  // Flies back to the tray slot over 0.2 s; a release meanwhile neither drops nor turns the piece.
  void CancelDrop() override;
  void Destroy() override;

  // The block with the smallest world y; the first of the list when two are level; none when empty.
  stavo::Ref<IBlock> GetLowestBlock() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void HandleOnDrag(InputSystem::Selectable& sender, const InputSystem::DragEventArgs& drag);
  virtual void DragStart();
  virtual void DragEnd();
  // The release of a touch that was not flying back: a drop after a drag, else a tap.
  virtual void Deselect();
  virtual void HandleOnSelect(InputSystem::Selectable& sender);

  // Null until Init.
  MessageBus* messageBus() const { return messageBus_; }

  // Scales `object` evenly to `scale` over 0.2 s, the pace of a block growing into a piece.
  static void ScaleTo(stavo::SceneObject& object, float scale, stavo::Ease ease);

 private:
  void HandleOnDeselect(InputSystem::Selectable& sender);
  void StartDrag(const InputSystem::DragEventArgs& drag);
  void ApplyLift();
  void Publish(MessageBus::Topic topic);
  void CancelTurns();

  float blockSpacing_;
  std::vector<stavo::Ref<IBlock>> blocks_;
  stavo::Ref<InputSystem::Selectable> selectable_;
  MessageBus* messageBus_ = nullptr;
  bool isCancelled_ = false;
  int rotationCount_ = 0;
  bool isRotationEnabled_ = true;
  bool isDragEnabled_ = true;
  std::optional<InputSystem::DragEventArgs> initialDragEventArgs_;
  std::optional<InputSystem::DragEventArgs> previousDragEventArgs_;
  bool didStartDrag_ = false;
  float dragStartTime_ = 0;
  // The lift that brings a grabbed piece above the finger over 0.2 s.
  bool isLifting_ = false;
  float previousLerpValue_ = 0;
  float previousLerpXValue_ = 0;
  float floatDistance_ = 0;
  float xPos_ = 0;
  std::vector<stavo::TweenHandle> turns_;
  stavo::TweenHandle flyBack_;
  sys::SubscriptionId selectSubscription_ = 0;
  sys::SubscriptionId deselectSubscription_ = 0;
  sys::SubscriptionId dragSubscription_ = 0;
};

}  // namespace Plovix::Game
