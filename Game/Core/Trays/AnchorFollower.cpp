/*
 * Copies the anchor's world position and writes one uniform local scale on construction, start and
 * each late update; a missing anchor skips both writes.
 */
#include "Game/Core/Trays/AnchorFollower.h"

namespace Plovix::Game {

AnchorFollower::AnchorFollower(stavo::Ref<stavo::SceneObject> anchor, float scale)
    : anchor_(std::move(anchor)), scale_(scale) {
  Follow();
}

void AnchorFollower::Follow() {
  const stavo::SceneObject* anchor = anchor_.Get();
  if (!anchor) return;
  stavo::Transform& transform = GetTransform();
  transform.SetPosition(anchor->GetTransform().Position());
  transform.SetLocalScale({scale_, scale_, scale_});
}

}  // namespace Plovix::Game
