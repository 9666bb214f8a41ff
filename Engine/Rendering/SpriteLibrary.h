#pragma once
// The engine's sprites read from assets, by name, each read once (see Sprites). The settings asset is
// read with the first sprite. Owned by the engine's rendering state; main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Rendering/Sprite.h"

namespace stavo {

class Resources;

class SpriteLibrary {
 public:
  std::shared_ptr<const Sprite> Load(std::string_view name, const Resources& resources);

 private:
  struct Settings {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
  };

  const Settings& SettingsOf(const std::string& name, const Resources& resources);

  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded_;
  std::optional<std::map<std::string, Settings, std::less<>>> settings_;
};

}  // namespace stavo
