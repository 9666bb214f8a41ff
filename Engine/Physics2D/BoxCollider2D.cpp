#include "Engine/Physics2D/BoxCollider2D.h"

#include <cmath>

#include "Engine/Scene/Transform.h"

namespace stavo {

void BoxCollider2D::SetSize(Vector2 size) { size_ = {std::fabs(size.x), std::fabs(size.y)}; }

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Transform& transform = GetTransform();
  const Vector3 local = transform.InverseTransformPoint({worldPoint.x, worldPoint.y, transform.Position().z});
  // A small tolerance keeps points exactly on an edge inside despite the matrix round trip.
  constexpr float kEdgeTolerance = 1e-5f;
  return std::fabs(local.x - offset_.x) <= size_.x / 2 + kEdgeTolerance &&
         std::fabs(local.y - offset_.y) <= size_.y / 2 + kEdgeTolerance;
}

}  // namespace stavo
