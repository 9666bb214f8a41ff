#pragma once
// Reading a block's colour back from a drawn frame of the game.

#include <cmath>

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/PixelSurface.h"

namespace Plovix::Game::GameTesting {

// Close enough for a tint drawn over a sprite's light centre.
inline bool Near(stavo::Color a, stavo::Color b, float tolerance = 0.12f) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

inline stavo::Color ColourOf(const stavo::Rgba8& pixel) {
  return {static_cast<float>(pixel.r) / 255, static_cast<float>(pixel.g) / 255, static_cast<float>(pixel.b) / 255, 1};
}

}  // namespace Plovix::Game::GameTesting
