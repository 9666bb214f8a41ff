#pragma once
// Keeps its object at an anchor's world position and at a fixed scale: how the preview piece stays at
// the tray's preview place. Removing the component lets the object move on its own again.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

class AnchorFollower final : public stavo::Component {
 public:
  // Moves the object to the anchor at once. A missing anchor leaves the object where it is.
  AnchorFollower(stavo::Ref<stavo::SceneObject> anchor, float scale);

 protected:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  stavo::Ref<stavo::SceneObject> anchor_;
  float scale_;
};

}  // namespace Plovix::Game
