#pragma once
// Draws a sprite in the world: stretched to its size (simple) or 9-sliced with its borders kept at
// their natural size (sliced), tinted by its colour, sorted by sorting layer, then sorting order. The
// renderer reads it in the render phase; headless it only holds state.

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Bounds.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Component.h"

namespace stavo {

enum class SpriteDrawMode { Simple, Sliced };

// Where a renderer's rectangle lies in the world: corner + u·axisU + v·axisV for u, v in [0, 1], the
// corner being the sprite's lower left (before flipping).
struct WorldQuad {
  Vector3 corner;
  Vector3 axisU;
  Vector3 axisV;
};

class SpriteRenderer : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  const std::string& SortingLayerName() const { return sortingLayer_; }
  // Throws std::invalid_argument for a name missing from SortingLayers, so a typo cannot sort silently.
  void SetSortingLayerName(std::string name);
  // Position of the layer in SortingLayers (0 when the list was reconfigured without it).
  int SortingLayerIndex() const;

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // None draws nothing.
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  // In world units before the transform's scale; the sprite's natural size until one is set.
  Vector2 size() const;
  void SetSize(Vector2 size) { size_ = size; }

  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }

  // Mirrors the picture about the pivot.
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // The drawn rectangle in the world: position, scale and the rotation about z of the transform.
  WorldQuad Quad() const;
  // The box around Quad(); a renderer without sprite covers its position only.
  Bounds bounds() const;

 private:
  Color color_ = Color::White();
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
  std::shared_ptr<const Sprite> sprite_;
  std::optional<Vector2> size_;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  bool flipX_ = false;
  bool flipY_ = false;
};

// The union of the bounds of the object's renderer (a box at the origin when it has none) and of every
// renderer below it, inactive ones included.
Bounds AggregateBounds(const SceneObject& object);

}  // namespace stavo
