// A surface's content stamp: the same while nothing can have written its pixels, a new one after any
// access that can.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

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

}  // namespace
}  // namespace stavo
