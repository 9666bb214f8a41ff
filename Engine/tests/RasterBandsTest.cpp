// A drawing split in bands draws the pixels of the same drawing drawn whole, frame after frame (the
// bands' kept samples included), with every kind of command crossing the bands' edges, also when the
// bands draw it while it is still being recorded; both draw a new surface's colour where they draw
// nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "Engine/Rendering/DeferredPixels.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/KeptSamples.h"
#include "Engine/Rendering/RasterBands.h"
#include "Engine/Rendering/RenderThreads.h"
#include "Engine/tests/QuadTestPicture.h"

namespace stavo {
namespace {

constexpr int kBandedSide = 1024;

// Records the scene into a list reset for it; `recording` runs after its first quad, with the rest still
// to be recorded.
void RecordBandedScene(DrawList& list, const PixelSurface& picture, const std::vector<std::uint8_t>& mask,
                       const QuadSector& sector, const std::function<void()>& recording = [] {}) {
  const PixelRect all{0, 0, kBandedSide, kBandedSide};
  const TexelWindow whole{0, 0, 24, 20};
  list.Fill(all, {30, 40, 50, 255});
  QuadPaint paint;
  paint.source = &picture;
  paint.window = whole;
  list.Quad(all, {{10.3f, 5.6f}, {980.2f, 0}, {0, 1001.7f}}, paint);
  recording();
  paint.filter = FilterMode::Point;
  paint.tint = {200, 120, 255, 180};
  list.Quad({100, 200, 900, 1000}, {{-40, 150}, {700, 0}, {0, 820}}, paint);
  paint.shading = QuadShading::MaskOut;
  list.Quad(all, {{300, 280}, {200, 0}, {0, 490}}, paint);
  paint.shading = QuadShading::Tinted;
  paint.filter = FilterMode::Bilinear;
  paint.tint = {255, 255, 255, 230};
  list.Quad(all, {{500, 100}, {300, 260}, {-260, 300}}, paint);
  paint.sector = &sector;
  list.Quad(all, {{600, 400}, {350, 0}, {0, 420}}, paint);
  QuadPaint plain;
  plain.tint = {250, 10, 10, 140};
  list.Quad(all, {{20.5f, 700.5f}, {500, 0}, {0, 300}}, plain);
  list.Coverage({mask.data(), 300, 400, 150, 230}, {160, 240, 440, 620}, {10, 200, 90, 210});
}

// The scene's pictures, and the threads and bands that draw it.
class RasterBandsTest : public ::testing::Test {
 protected:
  RasterBandsTest() : mask_(300 * 400) {
    for (std::size_t i = 0; i < mask_.size(); ++i) mask_[i] = static_cast<std::uint8_t>((i * 7 + i / 300) % 256);
  }

  const PixelSurface picture_ = QuadTestPicture();
  std::vector<std::uint8_t> mask_;
  const QuadSector sector_{30, 250, true};
  RenderThreads threads_;
  RasterBands bands_;
  KeptSamples kept_;
};

TEST_F(RasterBandsTest, ADrawingSplitInBandsDrawsThePixelsOfTheDrawingDrawnWhole) {
  DrawList list;
  list.Reset(kBandedSide, kBandedSide, threads_);
  RecordBandedScene(list, picture_, mask_, sector_);
  // Three frames: the kept samples are taken on the second and drawn from on the third.
  for (int frame = 0; frame < 3; ++frame) {
    PixelSurface whole(kBandedSide, kBandedSide);
    list.DrawInto(whole, &kept_);
    PixelSurface banded(kBandedSide, kBandedSide);
    list.DrawInto(banded, bands_, threads_);
    EXPECT_EQ(DifferingPixels(whole, banded), 0) << "frame " << frame;
  }
}

// Bands that draw a drawing while it is recorded draw the commands recorded so far, a picture still to
// be decoded among them, while the rest is recorded, and end with the pixels of the drawing drawn
// whole, frame after frame.
TEST_F(RasterBandsTest, BandsDrawingWhileTheDrawingIsRecordedDrawThePixelsOfTheDrawingDrawnWhole) {
  for (int frame = 0; frame < 3; ++frame) {
    // Each list's own picture still to be decoded, as each starts decoding it.
    DeferredPixels decodedWhole([] { return QuadTestPicture(); });
    DeferredPixels decodedAlong([] { return QuadTestPicture(); });
    const auto record = [&](DrawList& list, DeferredPixels& decoded, const std::function<void()>& recording) {
      RecordBandedScene(list, picture_, mask_, sector_, [&] {
        recording();
        QuadPaint deferred;
        deferred.source = decoded.Place();
        deferred.pending = &decoded;
        deferred.window = {0, 0, 24, 20};
        deferred.tint = {255, 255, 255, 200};
        list.Quad({0, 0, kBandedSide, kBandedSide}, {{200.5f, 150}, {500, 90}, {-80, 640}}, deferred);
      });
    };
    DrawList whole;
    whole.Reset(kBandedSide, kBandedSide, threads_);
    record(whole, decodedWhole, [] {});
    whole.FinishSources();
    PixelSurface drawnWhole(kBandedSide, kBandedSide);
    whole.DrawInto(drawnWhole, &kept_);

    DrawList along;
    along.Reset(kBandedSide, kBandedSide, threads_);
    PixelSurface drawnAlong(kBandedSide, kBandedSide);
    along.DrawWhileRecording(drawnAlong, bands_);
    // A quad over the whole target is handed to the bands as soon as it is recorded.
    record(along, decodedAlong, [&] {
      while (bands_.DrawnByAll() < 2) std::this_thread::yield();
    });
    along.FinishDrawing();
    along.FinishSources();
    EXPECT_EQ(DifferingPixels(drawnWhole, drawnAlong), 0) << "frame " << frame;
  }
}

// A new surface's colour is written only as it is drawn into: wherever a drawing draws nothing, whole
// or in bands, it shows that colour, as on a surface whose colour was written before.
TEST_F(RasterBandsTest, ANewSurfaceShowsItsColourWhereADrawingDrawsNothing) {
  const Rgba8 colour{12, 34, 56, 78};
  QuadPaint paint;
  paint.source = &picture_;
  paint.window = {0, 0, 24, 20};
  paint.tint = {255, 255, 255, 140};
  const PixelRect all{0, 0, kBandedSide, kBandedSide};
  struct Case {
    const char* drawing;
    std::function<void(DrawList&)> record;
  };
  const Case cases[] = {
      {"nothing", [](DrawList&) {}},
      {"a translucent quad", [&](DrawList& list) { list.Quad(all, {{100.5f, 80}, {600, 40}, {-30, 700}}, paint); }},
      {"a fill of part first", [&](DrawList& list) {
         list.Fill({0, 0, kBandedSide, kBandedSide - 1}, {1, 2, 3, 4});
         list.Quad(all, {{100.5f, 80}, {600, 40}, {-30, 700}}, paint);
       }},
      {"a fill of all first", [&](DrawList& list) {
         list.Fill(all, {200, 100, 50, 255});
         list.Quad(all, {{100.5f, 80}, {600, 40}, {-30, 700}}, paint);
       }},
  };
  for (const Case& test : cases) {
    DrawList list;
    list.Reset(kBandedSide, kBandedSide, threads_);
    test.record(list);
    PixelSurface written(kBandedSide, kBandedSide, colour);
    written.data();
    list.DrawInto(written);
    PixelSurface whole(kBandedSide, kBandedSide, colour);
    list.DrawInto(whole);
    PixelSurface banded(kBandedSide, kBandedSide, colour);
    list.DrawInto(banded, bands_, threads_);
    EXPECT_EQ(DifferingPixels(written, whole), 0) << test.drawing;
    EXPECT_EQ(DifferingPixels(written, banded), 0) << test.drawing;
  }
}

}  // namespace
}  // namespace stavo
