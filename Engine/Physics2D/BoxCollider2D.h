#pragma once
// An axis-aligned box in its object's local space, so the object's rotation and scale turn and stretch it.

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class BoxCollider2D : public Component {
 public:
  Vector2 Size() const { return size_; }
  // Negative sizes are taken as their magnitude.
  void SetSize(Vector2 size);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // Edges count as inside.
  bool OverlapPoint(Vector2 worldPoint) const;

 private:
  Vector2 size_{1, 1};
  Vector2 offset_;
};

}  // namespace stavo
