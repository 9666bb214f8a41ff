/*
 * Works out where a sprite renderer's rectangle lies in the world and which box surrounds it.
 * size() feeds Quad(), Quad() feeds bounds(), and AggregateBounds joins those boxes over an object
 * and its descendants.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Rendering/SortingLayers.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace stavo {

void SpriteRenderer::SetSortingLayerName(std::string name) {
  // Checked before the assignment, so a refused name leaves the former layer in place.
  if (!SortingLayers::IndexOf(name)) throw std::invalid_argument("Unknown sorting layer \"" + name + "\".");
  sortingLayer_ = std::move(name);
}

int SpriteRenderer::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer_).value_or(0); }

Vector2 SpriteRenderer::size() const {
  if (size_) return *size_;
  return sprite_ ? sprite_->NaturalSize() : Vector2{};
}

WorldQuad SpriteRenderer::Quad() const {
  const Vector2 extent = size();
  Vector2 pivot = sprite_ ? sprite_->pivot : Vector2{0.5f, 0.5f};
  // Flipping mirrors the rectangle about the pivot, so the pivot's fraction counts from the other side.
  if (flipX_) pivot.x = 1 - pivot.x;
  if (flipY_) pivot.y = 1 - pivot.y;
  const Transform& transform = GetTransform();
  // Lower left corner relative to the pivot, which sits at the transform's origin. An extent of
  // (2, 1) with pivot (0.25, 0.5) gives (-0.5, -0.5); flipped in x it gives (-1.5, -0.5).
  const Vector3 local{-pivot.x * extent.x, -pivot.y * extent.y, 0};
  return {transform.TransformPoint(local), transform.TransformVector({extent.x, 0, 0}),
          transform.TransformVector({0, extent.y, 0})};
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return {GetTransform().Position(), {}};
  const WorldQuad quad = Quad();
  // Under rotation any of the four corners can be the outermost.
  const Vector3 corners[] = {quad.corner, quad.corner + quad.axisU, quad.corner + quad.axisV,
                             quad.corner + quad.axisU + quad.axisV};
  // Starts from a corner, as a default box would pull the origin into the result.
  Bounds box{corners[0], {}};
  for (const Vector3& corner : corners) box.Encapsulate({corner, {}});
  return box;
}

Bounds AggregateBounds(const SceneObject& object) {
  const auto own = object.GetComponent<SpriteRenderer>();
  Bounds total = own ? own->bounds() : Bounds{};
  for (const auto& renderer : object.GetComponentsInChildren<SpriteRenderer>(true)) {
    // The total already starts from the object's own renderer.
    if (renderer.Get() != own.Get()) total.Encapsulate(renderer->bounds());
  }
  return total;
}

}  // namespace stavo
