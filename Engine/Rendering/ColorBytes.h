#pragma once
// Between float colours (what components hold) and 8-bit pixels (what surfaces hold).

#include <algorithm>
#include <cstdint>

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

constexpr std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

constexpr Rgba8 ToRgba8(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

constexpr Color ToColor(Rgba8 pixel) { return Color::FromRgb8(pixel.r, pixel.g, pixel.b, pixel.a); }

}  // namespace stavo
