#pragma once
// The order world sprites are drawn in (and found in, topmost last): sorting layer in the configured
// order, then sorting order, then farther (greater z) first, then hierarchy order. Only renderers that
// are active and enabled and have a sprite take part. Main thread, in the render phase.

#include <vector>

namespace stavo {

class SpriteRenderer;
class World;

struct SpriteDrawItem {
  const SpriteRenderer* renderer;
  int layer;
  int order;
  float z;
  int hierarchyIndex;
};

// Replaces `items` with the world's drawn sprites, back to front; `items` keeps its capacity from frame
// to frame.
void CollectSpriteDraws(const World& world, std::vector<SpriteDrawItem>& items);

}  // namespace stavo
