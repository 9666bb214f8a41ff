// A surface's content stamp: the same while nothing can have written its pixels, a new one after any
// access that can; and the colour a new or filled surface holds in every pixel.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {
namespace {

TEST(PixelSurfaceTest, TheContentStampChangesWithEveryAccessThatCanWriteThePixels) {
  struct Case {
    const char* access;
    std::function<void(PixelSurface&)> use;
    bool newStamp;
  };
  const Case cases[] = {
      {"reading", [](PixelSurface& surface) { std::as_const(surface).at(1, 1); }, false},
      {"at", [](PixelSurface& surface) { surface.at(1, 1); }, true},
      {"data", [](PixelSurface& surface) { surface.data(); }, true},
      {"Fill", [](PixelSurface& surface) { surface.Fill({1, 2, 3, 4}); }, true},
      {"a copy assigned", [](PixelSurface& surface) { surface = PixelSurface(4, 4); }, true},
      {"moved from", [](PixelSurface& surface) { const PixelSurface taken = std::move(surface); }, true},
  };
  for (const Case& test : cases) {
    PixelSurface surface(4, 4);
    const std::uint64_t stamp = surface.ContentStamp();
    EXPECT_EQ(surface.ContentStamp(), stamp) << test.access;
    test.use(surface);
    EXPECT_EQ(surface.ContentStamp() != stamp, test.newStamp) << test.access;
  }
  const PixelSurface original(4, 4);
  const PixelSurface copy = original;
  EXPECT_NE(copy.ContentStamp(), original.ContentStamp()) << "no two surfaces share a stamp";
}

TEST(PixelSurfaceTest, EveryPixelHoldsTheColourTheSurfaceWasMadeOrFilledWith) {
  const std::vector<Rgba8> colours = {{}, {0, 0, 0, 0}, {255, 255, 255, 255}, {1, 2, 3, 4}, {9, 9, 9, 8}};
  for (const Rgba8 colour : colours) {
    // Odd sizes, one of screen size, and one on huge pages (written past the caches) whose pixel count
    // leaves a last three.
    for (const auto& [width, height] : {std::pair{3, 5}, std::pair{540, 960}, std::pair{1081, 487}}) {
      PixelSurface made(width, height, colour);
      PixelSurface filled(width, height, {7, 7, 7, 7});
      filled.Fill(colour);
      for (const PixelSurface* surface : {&made, &filled}) {
        const Rgba8* pixels = surface->data();
        std::size_t others = 0;
        for (int i = 0; i < width * height; ++i) others += pixels[i] == colour ? 0 : 1;
        EXPECT_EQ(others, 0u) << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << "," << int(colour.a)
                              << " at " << width << " x " << height;
      }
    }
  }
}

}  // namespace
}  // namespace stavo
