#pragma once
// The piece of the three-piece tray: it sits in its slot at 70 %, grows to full size and draws above
// the others while held, shows a rotation hint, and cannot be grabbed while a merge chain runs.

#include <memory>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"

namespace Plovix::Game {

class MultiTrayPiece final : public Piece, public MessageBus::Subscriber {
 public:
  // `rotateGizmos`: the rotation hint, a child of the template; may be empty.
  MultiTrayPiece(float blockSpacing, stavo::Ref<stavo::SceneObject> rotateGizmos)
      : Piece(blockSpacing), rotateGizmos_(std::move(rotateGizmos)) {}

  stavo::Ref<stavo::SceneObject> RotateGizmos() const { return rotateGizmos_; }

  // BLOCKS_MERGE switches the piece's collider off, MERGE_CHAIN_END on again.
  void OnEvent(const MessageBus::Event& event) override;
  // Also leaves the bus and destroys the rotation hint.
  void Destroy() override;

  // Adds `delta` to the sorting order of every sprite in the subtree of `transform`.
  static void AddSpriteRenderOrder(stavo::Transform& transform, int delta);

 protected:
  // Detaches the rotation hint from the piece and joins the registry's bus.
  void Start() override;
  void OnDestroy() override;
  void DragStart() override;
  void DragEnd() override;
  void Deselect() override;
  void HandleOnSelect(InputSystem::Selectable& sender) override;

 private:
  void Raise();
  // Back to the tray look; also after a release during a fly-back, which skips Deselect.
  void Lower();
  void Release();

  stavo::Ref<stavo::SceneObject> rotateGizmos_;
  std::shared_ptr<MessageBus> messBus_;
  bool isRaised_ = false;
};

}  // namespace Plovix::Game
