/*
 * Turns a JSON entry into a SpriteLook and writes that look to sprite renderers. Of does all the
 * checking, so ApplyTo and AddTo can run repeatedly on the same look without reading JSON again.
 */
#include "Game/Core/Utils/SpriteLook.h"

#include "Base/Exception.h"
#include "Engine/Rendering/Sprites.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game {

SpriteLook SpriteLook::Of(const nlohmann::json& entry) {
  SpriteLook look;
  look.sprite = entry.value("sprite", std::string());
  if (entry.contains("size")) {
    // Vector3Of also accepts three numbers; the third is dropped. A size of [2, 0] has the right
    // shape but throws on the next line.
    const stavo::Vector3 size = AssetJson::Vector3Of(entry.at("size"));
    if (!(size.x > 0 && size.y > 0)) throw sys::FormatException("A sprite's size must be positive.");
    look.size = stavo::Vector2{size.x, size.y};
  }
  if (entry.contains("color")) look.color = AssetJson::ColorOf(entry.at("color"));
  // The member's own default serves as the fallback, so the defaults are written in one place, the
  // struct.
  look.sortingLayer = entry.value("sortingLayer", look.sortingLayer);
  look.sortingOrder = entry.value("sortingOrder", look.sortingOrder);
  look.sliced = entry.value("sliced", look.sliced);
  return look;
}

void SpriteLook::ApplyTo(stavo::SpriteRenderer& renderer) const {
  // A missing sprite or size leaves the renderer's own value alone, while the settings further
  // down are always overwritten.
  if (!sprite.empty()) renderer.SetSprite(stavo::Sprites::Load(sprite));
  if (size) renderer.SetSize(*size);
  renderer.SetDrawMode(sliced ? stavo::SpriteDrawMode::Sliced : stavo::SpriteDrawMode::Simple);
  renderer.SetColor(color);
  renderer.SetSortingLayerName(sortingLayer);
  renderer.SetSortingOrder(sortingOrder);
}

stavo::Ref<stavo::SpriteRenderer> SpriteLook::AddTo(stavo::SceneObject& object) const {
  stavo::Ref<stavo::SpriteRenderer> renderer = object.AddComponent<stavo::SpriteRenderer>();
  ApplyTo(*renderer);
  return renderer;
}

}  // namespace Plovix::Game
