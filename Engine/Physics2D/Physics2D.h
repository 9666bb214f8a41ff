#pragma once
// Point and camera-ray queries over the enabled box colliders of active, visible objects.
//
// Hit order, topmost first: the sorting layer of a SpriteRenderer on the collider's object (later
// layers first), then its sorting order (higher first), then the newest collider first. An object
// without a renderer sorts as layer "Default", order 0. So a tray piece lifted above a cell is hit first.

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Ref.h"

namespace stavo {

class Physics2D {
 public:
  static std::vector<Ref<BoxCollider2D>> OverlapPointAll(Vector2 point);
  // The first hit along a camera ray; null when nothing is hit. An orthographic ray runs along z, so
  // it hits what lies under its origin.
  static Ref<BoxCollider2D> GetRayIntersection(const Ray& ray);
};

}  // namespace stavo
