#pragma once
// How one sprite renderer of a game object looks, as the game's data assets write it:
// {"sprite": "<name>", "size": [w, h], "color": [r, g, b(, a)], "sortingLayer": "Default",
//  "sortingOrder": 0, "sliced": false}. Every key may be missing: no sprite draws nothing, the size is
// then the sprite's own (in world units), the colour white. Read when a template is made; applied to
// each renderer the template builds, which takes the sprite from the running engine's sprites.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

struct SpriteLook {
  std::string sprite;
  std::optional<stavo::Vector2> size;
  stavo::Color color = stavo::Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool sliced = false;

  // Throws sys::FormatException for a colour or size of the wrong shape, or a size that is not positive.
  static SpriteLook Of(const nlohmann::json& entry);

  void ApplyTo(stavo::SpriteRenderer& renderer) const;
  stavo::Ref<stavo::SpriteRenderer> AddTo(stavo::SceneObject& object) const;
};

}  // namespace Plovix::Game
