// What the window shows: each frame drawn into a surface of the drawable's size, which follows the
// window when it is resized.

#include <gtest/gtest.h>

#include <SDL.h>

#include "DesktopTest.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo::testing {
namespace {

class DesktopFrameTest : public DesktopTest {
 protected:
  DesktopFrameTest() {
    StartHost({.drawFrame = [this](PixelSurface& frame) {
      ++drawn_;
      frame.Fill(kTeal);
    }});
  }

  static constexpr Rgba8 kTeal{0, 128, 128, 255};
  int drawn_ = 0;
};

TEST_F(DesktopFrameTest, EachFrameIsDrawnAtTheDrawablesSizeWhichFollowsTheWindow) {
  EXPECT_TRUE(Host().LastFrame().empty());
  RunFrame();
  EXPECT_EQ(drawn_, 1);
  ASSERT_EQ(Host().LastFrame().width(), 540);
  ASSERT_EQ(Host().LastFrame().height(), 960);
  EXPECT_EQ(Host().LastFrame().at(270, 480), kTeal);

  SDL_Window* window = SDL_GetWindowFromID(Host().WindowId());
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 600, 800);
  RunFrame();
  EXPECT_EQ(Host().GetEngine().GetScreen().width, 600);
  EXPECT_EQ(Host().GetEngine().GetScreen().height, 800);
  EXPECT_EQ(Host().LastFrame().width(), 600);
  EXPECT_EQ(Host().LastFrame().height(), 800);
}

}  // namespace
}  // namespace stavo::testing
