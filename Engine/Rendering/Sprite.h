#pragma once
// A picture to draw: a rectangle of a texture with the point it hangs from, its size in the world and
// the borders that stay unscaled when it is drawn 9-sliced. Shared through shared_ptr<const Sprite>
// between every renderer and image that shows it. A sprite without a texture is drawn as a plain
// rectangle of its renderer's colour.

#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Texture2D.h"

namespace stavo {

// In texture pixels, inward from each edge of the sprite's rectangle.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture2D> texture{};
  // In texture pixels from the texture's lower left.
  Rect rect{};
  // Fractions of the rectangle, from its lower left.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border{};

  // Named after the texture. Throws std::invalid_argument without a texture or for pixels per unit
  // that are not positive.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100);

  // The size in world units at scale 1: the rectangle over the pixels per unit.
  Vector2 NaturalSize() const;
};

}  // namespace stavo
