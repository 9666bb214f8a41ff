#pragma once
// The drawing loop under every sprite, image and mask: one parallelogram of a target surface filled
// from a window of a source picture (or with a plain colour), tinted, optionally limited to a sector,
// blended source-over with straight alpha. Coordinates are the target's own: x to the right, y down,
// pixel centres at +0.5. Each combination of sampling and shading is its own instantiation, so no
// pixel goes through a virtual call. Any thread, on surfaces no other thread touches.

#include <cstdint>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/DeferredPixels.h"
#include "Engine/Rendering/PixelRect.h"
#include "Engine/Rendering/PixelRows.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/Texture.h"

namespace stavo {

// corner + u·axisU + v·axisV for u, v in [0, 1).
struct TargetQuad {
  Vector2 corner;
  Vector2 axisU;
  Vector2 axisV;
  bool operator==(const TargetQuad&) const = default;
};

// Where u and v fall in the source, in its texels (x right, y down): u = 0 is x0, u = 1 is x1, v = 0 is
// y0, v = 1 is y1 (a reversed pair mirrors the picture).
struct TexelWindow {
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;
  bool operator==(const TexelWindow&) const = default;
};

enum class QuadShading {
  // Source × tint.
  Tinted,
  // The tint wherever the source is transparent, fading out where it is opaque.
  MaskOut,
};

// Only the part of the quad inside a sector around its centre (radial fills).
struct QuadSector {
  // Direction the sector starts at, in degrees counterclockwise from +u.
  float startDegrees = 0;
  // 0 .. 360.
  float sweepDegrees = 360;
  bool clockwise = false;
  bool operator==(const QuadSector&) const = default;
};

struct QuadPaint {
  // None: the tint alone.
  const PixelSurface* source = nullptr;
  // Set while the source's pixels are still to be made: `source` is where they will be, and drawing
  // makes them first.
  DeferredPixels* pending = nullptr;
  TexelWindow window;
  FilterMode filter = FilterMode::Bilinear;
  // Straight-alpha tint with the alpha of every group above already multiplied in.
  Rgba8 tint{255, 255, 255, 255};
  QuadShading shading = QuadShading::Tinted;
  const QuadSector* sector = nullptr;
};

class KeptSamples;

// With `kept`, an unturned quad blends the samples of one drawn before with the same taps from the
// same pixels, and keeps its own for the next (KeptSamples.h); the pixels are the same either way.
void DrawQuad(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
              KeptSamples* kept = nullptr);
// The same into rows taken from a surface; the paint's source is only read.
void DrawQuad(const PixelRows& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
              KeptSamples* kept = nullptr);

// Whether DrawQuad would put an opaque sample on every pixel of `area` (inside the target), so that
// nothing drawn there before shows: an unturned quad over all of it, with no sector, tinted without
// transparency, from a source window without it. False where that is not certain.
bool CoversOpaquely(const PixelRect& area, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint);

}  // namespace stavo
