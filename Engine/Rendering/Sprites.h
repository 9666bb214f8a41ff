#pragma once
// Sprites by name from the asset folder: "Sprites/<name>.png", with optional settings per name in the
// asset "Sprites/Sprites.json": {"<name>": {"pivot": [x, y], "pixelsPerUnit": n, "border": [left,
// bottom, right, top]}} (defaults: the centre, 100, no border). Each name is read once per engine and
// shared afterwards. Main thread.

#include <memory>
#include <string_view>

#include "Engine/Rendering/Sprite.h"

namespace stavo {

class Sprites {
 public:
  // A name without picture gives a sprite of that name without texture and one warning on the console.
  static std::shared_ptr<const Sprite> Load(std::string_view name);
};

}  // namespace stavo
