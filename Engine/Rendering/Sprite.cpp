/*
 * Builds sprites from a texture and works out their size in world units.
 */
#include "Engine/Rendering/Sprite.h"

#include <stdexcept>
#include <utility>

namespace stavo {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) throw std::invalid_argument("a sprite needs a texture");
  // The negated comparison refuses NaN as well as zero and negatives.
  if (!(pixelsPerUnit > 0)) throw std::invalid_argument("a sprite's pixels per unit must be positive");
  auto sprite = std::make_shared<Sprite>();
  // The name is read before the move below empties the pointer.
  sprite->name = texture->name();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

Vector2 Sprite::NaturalSize() const {
  // The field is public, so a value Create would refuse can still arrive here.
  if (pixelsPerUnit <= 0) return {};
  return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

}  // namespace stavo
