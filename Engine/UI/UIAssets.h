#pragma once
// Assets UI elements are drawn with, referred to by name (the sprite is the engine's, shared with world
// sprite renderers). Templates share them through shared_ptr, so swapping the asset of an element never
// copies it.

#include <string>

#include "Engine/Rendering/Sprite.h"

namespace stavo {

struct FontAsset {
  std::string name;
};

}  // namespace stavo
