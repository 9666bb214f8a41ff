#pragma once
// Puts a world object on a UI element: where the element shows (through the main camera when the
// element is drawn over the screen) and, when the element has a UI rectangle, at `scaleFactor` times its
// width in every axis. It places the object before its first frame and whenever the anchor is set;
// between those the object is free to move. The game's tray holds its preview piece on a UI slot this
// way, and the booster's trash can sits on its button.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell {

class AnchorTransformToUI final : public stavo::Component {
 public:
  static constexpr float DefaultScaleFactor = 0.002f;

  explicit AnchorTransformToUI(stavo::Ref<stavo::SceneObject> anchor = {}, float scaleFactor = DefaultScaleFactor)
      : UIAnchor(std::move(anchor)), scaleFactor(scaleFactor) {}

  stavo::Ref<stavo::SceneObject> UIAnchor;
  float scaleFactor;

  // Stores the anchor and moves the object there at once.
  void SetAnchorUI(stavo::Ref<stavo::SceneObject> anchor);

 protected:
  void Start() override { Reposition(); }

 private:
  void Reposition();
};

}  // namespace Plovix::Shell
