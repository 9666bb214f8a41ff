// A surface's content stamp: the same while nothing can have written its pixels, a new one after any
// access that can; the colour a new or filled surface holds in every pixel, written on its first access
// or handed to a drawing that writes every pixel.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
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

// What a writer notes of the part it changed holds only against the stamp it changed from and only
// until the pixels may be written again; otherwise everything may have changed.
TEST(PixelSurfaceTest, TheChangedAreaIsTheOneNotedWhileNothingCouldHaveWrittenSince) {
  const PixelRect whole{0, 0, 8, 6};
  PixelSurface surface(8, 6);
  const std::uint64_t before = surface.ContentStamp();
  EXPECT_EQ(surface.ChangedSince(before), PixelRect{}) << "the same stamp";
  surface.at(2, 3) = {9, 9, 9, 255};
  EXPECT_EQ(surface.ChangedSince(before), whole) << "nothing noted";
  surface.NoteChangedWithin(before, {2, 3, 3, 4});
  EXPECT_EQ(surface.ChangedSince(before), (PixelRect{2, 3, 3, 4}));
  EXPECT_EQ(surface.ChangedSince(before + 1000), whole) << "another stamp than the one noted";
  const std::uint64_t noted = surface.ContentStamp();
  surface.data();
  surface.NoteChangedWithin(noted, {-4, 5, 20, 9});
  EXPECT_EQ(surface.ChangedSince(noted), (PixelRect{0, 5, 8, 6})) << "inside the surface";
  surface.at(0, 0);
  EXPECT_EQ(surface.ChangedSince(noted), whole) << "written after the note";
  const PixelSurface copy = surface;
  EXPECT_EQ(copy.ChangedSince(noted), whole) << "a copy's own stamp";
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

// The colour of a new surface is written on its first access; threads that read it at once all see it.
TEST(PixelSurfaceTest, ThreadsReadingANewSurfaceAtOnceAllSeeItsColour) {
  const Rgba8 colour{5, 6, 7, 8};
  const PixelSurface surface(1081, 487, colour);
  std::vector<std::size_t> others(4);
  std::vector<std::thread> readers;
  for (std::size_t reader = 0; reader < others.size(); ++reader) {
    readers.emplace_back([&surface, &colour, &counted = others[reader]] {
      const Rgba8* pixels = surface.data();
      for (int i = 0; i < surface.width() * surface.height(); ++i) counted += pixels[i] == colour ? 0 : 1;
    });
  }
  for (std::thread& reader : readers) reader.join();
  for (const std::size_t counted : others) EXPECT_EQ(counted, 0u);
}

// Only a surface whose colour is not written yet hands it over, once.
TEST(PixelSurfaceTest, TheUnwrittenColourIsHandedOverOnlyBeforeThePixelsAreWritten) {
  const Rgba8 colour{1, 2, 3, 4};
  PixelSurface fresh(4, 4, colour);
  const std::uint64_t stamp = fresh.ContentStamp();
  EXPECT_EQ(fresh.TakeUnwrittenFill(), std::optional(colour));
  EXPECT_NE(fresh.ContentStamp(), stamp) << "the taker writes the pixels";
  EXPECT_EQ(fresh.TakeUnwrittenFill(), std::nullopt);
  PixelSurface read(4, 4, colour);
  std::as_const(read).at(0, 0);
  EXPECT_EQ(read.TakeUnwrittenFill(), std::nullopt);
  PixelSurface filled(4, 4, colour);
  filled.Fill({9, 9, 9, 9});
  EXPECT_EQ(filled.TakeUnwrittenFill(), std::nullopt);
  PixelSurface moved = PixelSurface(4, 4, colour);
  EXPECT_EQ(moved.TakeUnwrittenFill(), std::optional(colour));
}

}  // namespace
}  // namespace stavo
