#pragma once
// Which UI element the pointer reaches at a screen point: the topmost one in drawing order (overlay
// canvases over the cameras' canvases, the later camera over the earlier) whose rectangle holds the
// point inside the clip of the masks above it, under canvas groups that block raycasts, and that is a
// raycast target: a graphic marked so, or an element with a click handler or button that draws
// nothing. Main thread.

#include "Engine/Core/Math.h"

namespace stavo {

class SceneObject;

struct UIRaycastHit {
  // None when nothing is hit.
  SceneObject* object = nullptr;
  // The canvas groups above it let it be clicked.
  bool interactable = true;
};

class UIRaycast {
 public:
  static UIRaycastHit TopTargetAt(Vector2 screenPoint);
};

}  // namespace stavo
