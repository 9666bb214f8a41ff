// The desktop draws no banner of the native ad SDK, only a grey rectangle where it would be.

#include "Engine/UI/StandInBannerScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

// Calls the SDK's Java helper as the game would and reads back from the scene what
// StandInBannerScreen put there. The fixture hands that screen to the installed SDK, and
// Rectangles() runs a frame and collects the Images. The helper takes places in pixels from the
// top left, the scene gives them from the lower left, so expected heights are subtracted from the
// screen's.
class StandInBannerScreenTest : public testing::UiTest {
 protected:
  StandInBannerScreenTest() { sdk_->SetBannerScreen(std::make_shared<StandInBannerScreen>()); }

  AndroidJavaObject Activity() const {
    return AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  }
  // The grey rectangles on the screen, in pixels from the lower left.
  std::vector<ScreenRect> Rectangles() {
    // The frame runs first, so that the search sees the scene as the last helper call left it.
    Host().Step();
    std::vector<ScreenRect> found;
    for (const auto& image : GetEngine().FindObjectsOfType<Image>()) {
      found.push_back(ScreenRectOf(*image->GetSceneObject().GetComponent<RectTransform>()));
    }
    return found;
  }

  testing::InstalledNativeAdSdk sdk_;
  AndroidJavaClass helper_{"com.qalvi.sdk.mobileads.stavo.StavoHelper"};
};

void ExpectPlace(const std::vector<ScreenRect>& rectangles, Vector2 min, Vector2 max) {
  // Ends this function on a wrong count, before rectangles[0] could be read from an empty vector.
  ASSERT_EQ(rectangles.size(), 1U);
  EXPECT_NEAR(rectangles[0].min.x, min.x, 0.5);
  EXPECT_NEAR(rectangles[0].min.y, min.y, 0.5);
  EXPECT_NEAR(rectangles[0].max.x, max.x, 0.5);
  EXPECT_NEAR(rectangles[0].max.y, max.y, 0.5);
}

TEST_F(StandInBannerScreenTest, AShownBannerIsAGreyRectangleAtItsPlaceUntilItIsHidden) {
  const int width = GetEngine().GetScreen().width;
  const int height = GetEngine().GetScreen().height;
  // 320×50 dp at the screen's density, centred at the bottom.
  const float dpi = GetEngine().GetScreen().dpi;
  // A screen without a dpi counts as 160, density 1. At 320 dpi the density is 2 and 50 dp are 100
  // pixels.
  const double density = (dpi > 0 ? dpi : 160.0F) / 160.0;
  const auto pixels = [density](int dp) { return static_cast<int>(dp * density + 0.5); };
  const int left = (width - pixels(320)) / 2;
  const auto banner = helper_.CallStatic<AndroidJavaObject>("createBannerView", Activity(), "b", left,
                                                            height - pixels(50), 320, 50);
  EXPECT_TRUE(Rectangles().empty());

  helper_.CallStatic("showBannerAd", banner);
  ExpectPlace(Rectangles(), {static_cast<float>(left), 0},
              {static_cast<float>(left + pixels(320)), static_cast<float>(pixels(50))});
  EXPECT_EQ(GetEngine().FindObjectOfType<Image>()->color(), Color::FromRgb8(128, 128, 128));

  // 10 pixels from the left, 100 from the top.
  helper_.CallStatic("setBannerAdPosition", Activity(), banner, 10, 100, 200, 40);
  // Top 100 and height 40 put the lower edge 140 below the screen's top; the expected size is not
  // multiplied by the density.
  ExpectPlace(Rectangles(), {10, static_cast<float>(height - 140)}, {210, static_cast<float>(height - 100)});

  helper_.CallStatic("hide", banner);
  EXPECT_TRUE(Rectangles().empty());
}

}  // namespace
}  // namespace stavo
