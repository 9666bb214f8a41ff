// Unturned quads take their own loop (taps found once per column and row, rows of samples reused,
// opaque runs copied); a full-circle sector sends the same quad through the per-pixel loop, which
// must draw exactly the same pixels, as must a quad drawn from the samples kept of one before.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Rendering/KeptSamples.h"
#include "Engine/Rendering/QuadRaster.h"
#include "Engine/tests/QuadTestPicture.h"

namespace stavo {
namespace {

// A background that is not uniform and partly translucent, so blending sees both cases.
PixelSurface Background() {
  PixelSurface target(64, 48);
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      target.at(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 100,
                         static_cast<std::uint8_t>(x < 8 ? 90 : 255)};
    }
  }
  return target;
}

struct Case {
  const char* name;
  TargetQuad quad;
  TexelWindow window;
  FilterMode filter;
  Rgba8 tint;
  QuadShading shading;
  bool withSource;
};

// Every kind of quad over the picture, unturned.
std::vector<Case> Cases() {
  const TexelWindow whole{0, 0, 24, 20};
  const Rgba8 white{255, 255, 255, 255};
  return {
      {"1:1 copy", {{3, 2}, {24, 0}, {0, 20}}, whole, FilterMode::Bilinear, white, QuadShading::Tinted, true},
      {"scaled up", {{1.3f, 0.7f}, {55.1f, 0}, {0, 43.6f}}, whole, FilterMode::Bilinear, white, QuadShading::Tinted, true},
      {"scaled down", {{5, 4}, {13.5f, 0}, {0, 9.2f}}, whole, FilterMode::Bilinear, white, QuadShading::Tinted, true},
      {"mirrored, from below", {{2.5f, 45}, {50, 0}, {0, -40}}, {24, 20, 0, 0}, FilterMode::Bilinear, white,
       QuadShading::Tinted, true},
      {"part of the picture", {{0, 0}, {40, 0}, {0, 30}}, {4.5f, 2, 18, 17.5f}, FilterMode::Bilinear, white,
       QuadShading::Tinted, true},
      // Rows of one texel each across the window, opaque and then half-transparent at the bottom.
      {"a gradient's flat rows", {{1, 2}, {58, 0}, {0, 41}}, {0, 6, 16, 20}, FilterMode::Bilinear, white,
       QuadShading::Tinted, true},
      {"a gradient's flat rows, tinted", {{1, 2}, {58, 0}, {0, 41}}, {0, 6, 16, 20}, FilterMode::Bilinear,
       {90, 255, 160, 230}, QuadShading::Tinted, true},
      {"nearest, tinted", {{-6, -3}, {70, 0}, {0, 51}}, whole, FilterMode::Point, {200, 120, 255, 180},
       QuadShading::Tinted, true},
      {"bilinear, tinted", {{4, 6}, {37, 0}, {0, 29}}, whole, FilterMode::Bilinear, {90, 255, 160, 230},
       QuadShading::Tinted, true},
      {"mask out", {{0, 0}, {64, 0}, {0, 48}}, whole, FilterMode::Point, {10, 20, 30, 200}, QuadShading::MaskOut, true},
      {"no source", {{7.5f, 3.5f}, {30, 0}, {0, 20}}, whole, FilterMode::Point, {250, 10, 10, 140}, QuadShading::Tinted,
       false},
  };
}

QuadPaint PaintOf(const Case& test, const PixelSurface& picture) {
  QuadPaint paint;
  paint.source = test.withSource ? &picture : nullptr;
  paint.window = test.window;
  paint.filter = test.filter;
  paint.tint = test.tint;
  paint.shading = test.shading;
  return paint;
}

TEST(QuadRasterTest, UnturnedQuadsDrawTheSamePixelsAsThePerPixelLoop) {
  const PixelSurface picture = QuadTestPicture();
  const QuadSector fullCircle{0, 360, false};
  const PixelRect clip{2, 1, 60, 45};
  for (const Case& test : Cases()) {
    QuadPaint paint = PaintOf(test, picture);
    PixelSurface aligned = Background();
    DrawQuad(aligned, clip, test.quad, paint);
    paint.sector = &fullCircle;
    PixelSurface perPixel = Background();
    DrawQuad(perPixel, clip, test.quad, paint);
    EXPECT_EQ(DifferingPixels(aligned, perPixel), 0) << test.name;
    EXPECT_GT(DifferingPixels(aligned, Background()), 0) << test.name << " drew nothing";
  }
}

// Kept samples stand in for sampling again only where they are the same: a quad drawn again (kept
// from its second drawing), one whole pixels away, and one over the picture changed since.
TEST(QuadRasterTest, QuadsDrawnFromKeptSamplesDrawTheSamePixels) {
  const PixelRect clip{2, 1, 60, 45};
  const auto drawn = [&](const PixelSurface& picture, const Case& test, Vector2 shift, KeptSamples* kept) {
    PixelSurface target = Background();
    DrawQuad(target, clip, {test.quad.corner + shift, test.quad.axisU, test.quad.axisV}, PaintOf(test, picture), kept);
    return target;
  };
  for (const Case& test : Cases()) {
    PixelSurface picture = QuadTestPicture();
    KeptSamples kept;
    for (const Vector2 shift : {Vector2{0, 0}, Vector2{0, 0}, Vector2{0, 0}, Vector2{3, 2}}) {
      EXPECT_EQ(DifferingPixels(drawn(picture, test, shift, &kept), drawn(picture, test, shift, nullptr)), 0)
          << test.name << " moved by " << shift.x << ", " << shift.y;
    }
    for (int y = 0; y < picture.height(); ++y) picture.at(23 - y, y) = {255, 0, 255, 200};
    EXPECT_EQ(DifferingPixels(drawn(picture, test, {}, &kept), drawn(picture, test, {}, nullptr)), 0)
        << test.name << " over the changed picture";
  }
}

// A quad is kept from its second drawing with the same key and taps; other taps or another picture
// are a first drawing again.
TEST(QuadRasterTest, AQuadIsKeptFromItsSecondDrawing) {
  const PixelSurface picture = QuadTestPicture();
  const raster::SamplesKey key{picture.data(), 1, {}, FilterMode::Bilinear, QuadShading::Tinted, {}};
  raster::SamplesKey otherPicture = key;
  otherPicture.stamp = 2;
  const std::vector<raster::ColumnTap> columns{{0, 1, 128}, {1, 2, 64}};
  const std::vector<raster::ColumnTap> shifted{{1, 2, 128}, {2, 3, 64}};
  const std::vector<raster::RowTap> rows{{picture.data(), picture.data() + picture.width(), 32}};
  KeptSamples kept;
  EXPECT_FALSE(kept.DrawnBefore(key, columns, rows));
  EXPECT_TRUE(kept.DrawnBefore(key, columns, rows));
  EXPECT_FALSE(kept.DrawnBefore(key, shifted, rows));
  EXPECT_FALSE(kept.DrawnBefore(otherPicture, columns, rows));
  EXPECT_TRUE(kept.DrawnBefore(key, shifted, rows));
}

// A turn too small to see leaves enormous limits on the rows just past the quad's edge; those rows
// must stay empty rather than run from the lowest pixel index.
TEST(QuadRasterTest, AQuadTurnedByAHairDrawsAsTheUnturnedOne) {
  const PixelSurface picture = QuadTestPicture();
  QuadPaint paint;
  paint.source = &picture;
  paint.window = {0, 20, 24, 0};
  const PixelRect clip{0, 0, 64, 48};
  PixelSurface hair = Background();
  DrawQuad(hair, clip, {{40.67f, 6.67f}, {-30.33f, 1e-15f}, {1e-15f, 26.67f}}, paint);
  const QuadSector fullCircle{0, 360, false};
  paint.sector = &fullCircle;
  PixelSurface unturned = Background();
  DrawQuad(unturned, clip, {{40.67f, 6.67f}, {-30.33f, 0}, {0, 26.67f}}, paint);
  EXPECT_EQ(DifferingPixels(hair, unturned), 0);
  EXPECT_GT(DifferingPixels(hair, Background()), 0);
}

// Whether anything under `area` shows through the quad: drawn over two unlike backgrounds, the area
// comes out the same only where the quad hides all of it.
bool HidesWhatWasThere(const PixelRect& area, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) {
  PixelSurface over = Background();
  PixelSurface overBlack(over.width(), over.height(), {0, 0, 0, 0});
  DrawQuad(over, clip, quad, paint);
  DrawQuad(overBlack, clip, quad, paint);
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) {
      if (!(over.at(x, y) == overBlack.at(x, y))) return false;
    }
  }
  return true;
}

TEST(QuadRasterTest, AQuadCoversAnAreaOpaquelyOnlyWhereNothingUnderItShows) {
  const PixelSurface picture = QuadTestPicture();
  const TexelWindow opaquePart{8, 8, 24, 18};
  const TargetQuad overTheArea{{3.6f, 2.2f}, {50, 0}, {0, 40}};
  const PixelRect area{4, 3, 53, 42};
  const PixelRect everywhere{0, 0, 64, 48};
  const QuadSector halfCircle{0, 180, false};
  struct CoverCase {
    const char* name;
    PixelRect area;
    PixelRect clip;
    TargetQuad quad;
    TexelWindow window;
    Rgba8 tint;
    QuadShading shading;
    const QuadSector* sector;
    bool covers;
  };
  const Rgba8 white{255, 255, 255, 255};
  const CoverCase cases[] = {
      {"opaque texels over the area", area, everywhere, overTheArea, opaquePart, white, QuadShading::Tinted, nullptr, true},
      {"tinted opaque", area, everywhere, overTheArea, opaquePart, {40, 200, 90, 255}, QuadShading::Tinted, nullptr, true},
      {"a row short", {4, 3, 53, 43}, everywhere, overTheArea, opaquePart, white, QuadShading::Tinted, nullptr, false},
      {"a column short", {3, 3, 53, 42}, everywhere, overTheArea, opaquePart, white, QuadShading::Tinted, nullptr, false},
      {"clipped", area, {0, 0, 40, 48}, overTheArea, opaquePart, white, QuadShading::Tinted, nullptr, false},
      {"translucent tint", area, everywhere, overTheArea, opaquePart, {255, 255, 255, 254}, QuadShading::Tinted, nullptr,
       false},
      {"transparent texels", area, everywhere, overTheArea, {0, 0, 24, 20}, white, QuadShading::Tinted, nullptr, false},
      {"mask out", area, everywhere, overTheArea, opaquePart, white, QuadShading::MaskOut, nullptr, false},
      {"a sector", area, everywhere, overTheArea, opaquePart, white, QuadShading::Tinted, &halfCircle, false},
      {"turned", {20, 20, 30, 30}, everywhere, {{20, 0}, {30, 30}, {-30, 30}}, opaquePart, white, QuadShading::Tinted,
       nullptr, false},
  };
  for (const CoverCase& test : cases) {
    QuadPaint paint;
    paint.source = &picture;
    paint.window = test.window;
    paint.tint = test.tint;
    paint.shading = test.shading;
    paint.sector = test.sector;
    EXPECT_EQ(CoversOpaquely(test.area, test.clip, test.quad, paint), test.covers) << test.name;
    if (test.covers) {
      EXPECT_TRUE(HidesWhatWasThere(test.area, test.clip, test.quad, paint)) << test.name;
    }
  }
}

}  // namespace
}  // namespace stavo
