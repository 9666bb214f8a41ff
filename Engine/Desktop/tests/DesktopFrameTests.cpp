// What the window shows: each frame drawn into a surface of the drawable's size, which follows the
// window when it is resized, and presented only when its pixels changed or the window system asks.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstddef>
#include <utility>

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

// The frame that `drawFrame` leaves as it was is not presented again, unless the window was uncovered.
class DesktopPresentTest : public DesktopTest {
 protected:
  DesktopPresentTest() {
    StartHost({.drawFrame = [this](PixelSurface& frame) {
      if (colour_ != std::as_const(frame).at(0, 0)) frame.Fill(colour_);
    }});
  }

  // What the window shows at its centre: SDL's software renderer presents into the window's surface.
  Rgba8 Shown() {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(Host().WindowId()));
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h / 2) * surface->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + (surface->w / 2) * surface->format->BytesPerPixel), surface->format,
               &r, &g, &b);
    return {r, g, b, 255};
  }
  // Paints the window's surface over, as another window covering it would.
  void Cover() {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(Host().WindowId()));
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
  }

  Rgba8 colour_{0, 128, 128, 255};
};

TEST_F(DesktopPresentTest, AnUnchangedFrameIsPresentedAgainOnlyAfterTheWindowWasUncovered) {
  RunFrame();
  EXPECT_EQ(Shown(), (Rgba8{0, 128, 128, 255}));
  Cover();
  RunFrame();
  EXPECT_EQ(Shown(), (Rgba8{255, 0, 0, 255})) << "the same frame again is not presented";
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  RunFrame();
  EXPECT_EQ(Shown(), (Rgba8{0, 128, 128, 255})) << "an uncovered window shows its frame";
  Cover();
  colour_ = {0, 0, 255, 255};
  RunFrame();
  EXPECT_EQ(Shown(), (Rgba8{0, 0, 255, 255})) << "a changed frame is presented";
}

}  // namespace
}  // namespace stavo::testing
