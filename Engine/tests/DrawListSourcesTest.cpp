// A picture that a drawing is told it will show is handed to the renderer's threads at once, before any
// quad shows it, and the drawing's sources wait for it like those of its quads.

#include <gtest/gtest.h>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/RenderThreads.h"
#include "Engine/Rendering/Texture2D.h"

namespace stavo {
namespace {

TEST(DrawListSourcesTest, APictureTheDrawingWillShowIsMadeBeforeAnyQuadShowsIt) {
  constexpr Rgba8 kRed{200, 10, 10, 255};
  RenderThreads threads;
  const auto picture = Texture2D::FromImageBytes(EncodePng(PixelSurface(4, 4, kRed)), "red");
  ASSERT_NE(picture->pendingPixels(), nullptr);
  DrawList drawing;
  drawing.Reset(64, 64, threads);
  drawing.WillShow(*picture);
  drawing.WillShow(*picture);
  drawing.FinishSources();
  EXPECT_EQ(picture->pendingPixels(), nullptr);
  EXPECT_EQ(picture->pixels().at(1, 1), kRed);
}

}  // namespace
}  // namespace stavo
