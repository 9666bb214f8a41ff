/*
 * Checks the banner arithmetic against a screen and a density chosen by each test: tablet
 * detection, size keys, the JSON form of sizes, pixel conversion and safe-area offsets. The test
 * engine supplies width, height and dpi, a replaceable native bridge supplies the default density,
 * and the density factor is the quotient of the two. GetScreenInfo returns nothing; its results
 * are read back through separate getters and also appear as one log line. The bridge is installed
 * process-wide, so the fixture puts it in before a test and takes it out afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerUtils.h"

namespace Qalvi::QADE {
namespace {

using stavo::ScreenFacts;
using Texts = std::vector<std::string>;

// The bridge's answers as a phone's platform gives them: 160 dots per inch per dp.
class PlatformDensity final : public BannerUtils::NativeCalls {
 public:
  std::optional<AdSize> ConvertAdWidthAndHeightInDpToPixels(std::int32_t, std::int32_t) override { return std::nullopt; }
  std::int32_t GetDefaultScreenDensity() override { return defaultDensity; }
  // Left open to change, so a test can make the platform's density unknown halfway through.
  std::int32_t defaultDensity = 160;
};

class BannerUtilsTest : public stavo::testing::EngineTest {
 protected:
  // Members are initialised before the constructor body runs, so density_ is already set although
  // it is declared last.
  BannerUtilsTest() { BannerUtils::InstallNativeCalls(density_); }
  ~BannerUtilsTest() override { BannerUtils::InstallNativeCalls(nullptr); }

  void UseScreen(ScreenFacts screen) { GetEngine().SetScreen(screen); }

  std::shared_ptr<PlatformDensity> density_ = std::make_shared<PlatformDensity>();
};

TEST_F(BannerUtilsTest, ATabletHasADiagonalOfMoreThanSevenInchesWithAnUnknownDpiTakenAs96) {
  struct Case {
    ScreenFacts screen;
    bool tablet;
  };
  // The diagonal is taken in pixels and divided by the dpi. For 420 x 560 that is 700 pixels, at
  // 100 dpi exactly 7 inches, and the limit itself is not yet a tablet. The last case has a
  // diagonal of 2560 pixels, about 9.7 inches at 264 dpi.
  const Case cases[] = {
      {{420, 560, 100}, false},   // exactly 7 inches
      {{420, 561, 100}, true},    // 7.008 inches
      {{1080, 1920, 420}, false}, // 5.2 inches
      {{672, 0, 96}, false},      // 7 inches at 96 dpi...
      {{673, 0, 0}, true},        // ...and just over it with the dpi unknown
      {{1536, 2048, 264}, true},
  };
  for (const Case& c : cases) {
    UseScreen(c.screen);
    EXPECT_EQ(BannerUtils::IsTablet(), c.tablet) << c.screen.width << "x" << c.screen.height << "@" << c.screen.dpi;
    // Addresses are compared, so the result must be the shared Leaderboard or Standard object
    // itself and not an equal copy.
    EXPECT_EQ(&BannerUtils::GetDefaultAdSize(), c.tablet ? &AdSize::Leaderboard() : &AdSize::Standard());
  }
}

TEST_F(BannerUtilsTest, TheSizeKeyTakesTwoHeightDigitsBelowAHundredAndThreeFromThere) {
  struct Case {
    std::int32_t w;
    std::int32_t h;
    std::int64_t key;
  };
  // Below a height of 100 the key is w x 100 + h, from there w x 1000 + h: 320 x 99 gives 32099
  // and 320 x 100 gives 320100. The widest case needs the 64-bit result.
  const Case cases[] = {{320, 50, 32050}, {728, 90, 72890}, {300, 250, 300250}, {320, 99, 32099},
                        {320, 100, 320100}, {2147483647, 999, 2147483647999}};
  for (const Case& c : cases) EXPECT_EQ(BannerUtils::ConvertAdSizeToLong(c.w, c.h), c.key) << c.w << "x" << c.h;
}

TEST_F(BannerUtilsTest, SizesReadAndWriteTheirJsonForm) {
  EXPECT_EQ(AdSize::CreateFromJson(std::nullopt), std::nullopt);
  // A missing Height reads as 0, and the order of the names does not matter. Unfinished text or a
  // list gives no size at all.
  EXPECT_EQ(AdSize::CreateFromJson("{\"Width\":320}"), AdSize(320, 0));
  EXPECT_EQ(AdSize::CreateFromJson("{\"Height\":131,\"Width\":840}"), AdSize(840, 131));
  EXPECT_EQ(AdSize::CreateFromJson("{\"Width\":"), std::nullopt);
  EXPECT_EQ(AdSize::CreateFromJson("[320, 50]"), std::nullopt);
  EXPECT_EQ(AdSize::Standard().ToString(), "{\"Width\":320,\"Height\":50}");
  EXPECT_EQ(AdSize(300, 250), AdSize::Medium());
}

TEST_F(BannerUtilsTest, PixelsBecomeAdSizeUnitsByTheDensityTruncatedAndAnUnknownDensityCountsAsOne) {
  UseScreen({1080, 1920, 420});
  // 420 dpi over the platform's default of 160.
  EXPECT_FLOAT_EQ(BannerUtils::DensityFactor(), 2.625F);
  EXPECT_EQ(BannerUtils::ConvertPixelsToAdSizeUnit(840), 320);
  // 131 / 2.625 is about 49.9, so rounding instead of truncating would give 50. The pair below
  // behaves alike: 411.4 becomes 411 and 109.7 becomes 109.
  EXPECT_EQ(BannerUtils::ConvertPixelsToAdSizeUnit(131), 49);
  EXPECT_EQ(BannerUtils::ConvertAdWidthAndHeightInPixelsToAdSizeUnit(1080, 288), AdSize(411, 109));
  // 15 % of 1920 is 288 pixels.
  EXPECT_EQ(AdSize::MaxWidthWithHeight(15), AdSize(411, 109));

  // With no dpi the factor is 1, so pixels pass through unchanged and the 288 rows stay 288.
  UseScreen({1080, 1920, 0});
  EXPECT_FLOAT_EQ(BannerUtils::DensityFactor(), 1);
  EXPECT_EQ(AdSize::MaxWidthWithHeight(15), AdSize(1080, 288));

  // The dpi is known again, so the fallback to 1 now comes from the platform's side: first a
  // default density of 0, then no bridge at all.
  UseScreen({1080, 1920, 420});
  density_->defaultDensity = 0;
  EXPECT_FLOAT_EQ(BannerUtils::DensityFactor(), 1);
  BannerUtils::InstallNativeCalls(nullptr);
  EXPECT_FLOAT_EQ(BannerUtils::DensityFactor(), 1);
  EXPECT_EQ(BannerUtils::ConvertAdWidthAndHeightInDpToPixels(320, 50), std::nullopt);
}

TEST_F(BannerUtilsTest, ScreenInfoKeepsBannersOutOfTheInsetsItsSafeAreaLeavesAtTheLowerLeftOrigin) {
  struct Case {
    const char* name;
    std::optional<stavo::Rect> safeArea;
    bool useSafeAreaOnly;
    std::int32_t top;
    std::int32_t bottom;
  };
  // The origin is at the lower left, so the bottom offset is the safe area's y and the top offset
  // is what remains above y + height. For both insets that is 50 and 1920 - 1820 = 100. Fractions
  // are cut off: 1920 - 1820.25 = 99.75 becomes 99, and 50.75 becomes 50.
  const Case cases[] = {
      {"no safe area asked", stavo::Rect{0, 50, 1080, 1770}, false, 0, 0},
      {"no notch", std::nullopt, true, 0, 0},
      {"a notch at the top only", stavo::Rect{0, 0, 1080, 1820}, true, 100, 0},
      {"a home indicator only", stavo::Rect{0, 50, 1080, 1870}, true, 0, 50},
      {"both insets", stavo::Rect{0, 50, 1080, 1770}, true, 100, 50},
      {"fractional rows", stavo::Rect{0, 50.75F, 1080, 1769.5F}, true, 99, 50},
  };
  // The name set here is the bracketed prefix of the expected log line. It is process-wide, so it
  // is cleared again after the loop.
  AdLogger::SetImplementation("Native");
  UseScreen({1080, 1920, 420});
  for (const Case& c : cases) {
    GetEngine().SetSafeArea(c.safeArea);
    // Made anew in each round, so it holds only the line logged for this case.
    const stavo::ConsoleCapture console;
    BannerUtils::GetScreenInfo(c.useSafeAreaOnly);
    // These values are the screen's own pixels, not divided by the 2.625 density factor.
    EXPECT_EQ(BannerUtils::ScreenWidthInPoints(), 1080) << c.name;
    EXPECT_EQ(BannerUtils::ScreenHeightInPoints(), 1920) << c.name;
    EXPECT_EQ(BannerUtils::SafeAreaTopOffset(), c.top) << c.name;
    EXPECT_EQ(BannerUtils::SafeAreaBottomOffset(), c.bottom) << c.name;
    EXPECT_EQ(console.Texts(), (Texts{"[Native] GetScreenInfo screenWidthInPoints 1080 screenHeightInPoints 1920 "
                                      "safeAreaTopOffset " +
                                      std::to_string(c.top) + " safeAreaBottomOffset " + std::to_string(c.bottom)}))
        << c.name;
  }
  AdLogger::SetImplementation("");
}

}  // namespace
}  // namespace Qalvi::QADE
