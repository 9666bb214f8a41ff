#pragma once
// The icon a full-screen ad may ask the game to show in its HUD.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct BrandedHudIcon {
  std::optional<std::string> url;
  std::optional<std::string> title;
  std::optional<std::string> subtext;
  float height = 0.0F;
  float width = 0.0F;

  // None for an absent or malformed text; members the text lacks keep the defaults.
  static std::optional<BrandedHudIcon> CreateFromJson(const std::optional<std::string>& json);
};

}  // namespace Qalvi::QADE
