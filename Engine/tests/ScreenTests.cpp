/*
 * Feeds screen sizes and safe areas into the engine and checks what the static Screen queries give
 * back. Both are read from the engine's present state, so a change shows at once, without running
 * a frame.
 */
#include <gtest/gtest.h>

#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo {
namespace {

using testing::EngineTest;

class ScreenTest : public EngineTest {};

TEST_F(ScreenTest, TheResolutionAndOrientationFollowTheScreenItHasNow) {
  struct Case {
    ScreenFacts screen;
    ScreenOrientation orientation;
  };
  // The square screen counts as portrait, so landscape needs a width greater than the height.
  const Case cases[] = {
      {{1080, 1920, 420}, ScreenOrientation::Portrait},
      {{1920, 1080, 420}, ScreenOrientation::LandscapeLeft},
      {{800, 800, 0}, ScreenOrientation::Portrait},
  };
  for (const Case& c : cases) {
    GetEngine().SetScreen(c.screen);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{c.screen.width, c.screen.height})) << c.screen.width;
    EXPECT_EQ(Screen::orientation(), c.orientation) << c.screen.width;
  }
}

TEST_F(ScreenTest, TheSafeAreaIsTheWholeScreenUntilANotchIsSetAndCountsFromTheLowerLeft) {
  GetEngine().SetScreen({1080, 1920, 420});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));

  // 100 rows under a notch at the top, 50 above the home indicator.
  GetEngine().SetSafeArea(Rect{0, 50, 1080, 1770});
  // The area ends at row 50 + 1770 = 1820, which leaves 100 of the 1920 rows at the top.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 50, 1080, 1770}));
  GetEngine().SetScreen({1080, 1920, 420});
  EXPECT_EQ(Screen::safeArea().y, 50) << "a new window size keeps the notch";

  // Clearing the area makes it follow the screen size again.
  GetEngine().SetSafeArea(std::nullopt);
  GetEngine().SetScreen({540, 960, 0});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
}

}  // namespace
}  // namespace stavo
