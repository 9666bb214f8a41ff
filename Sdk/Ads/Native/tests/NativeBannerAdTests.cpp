#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Native/NativeBannerAd.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;

// The test screen: 1080×1920 pixels at 420 dpi, so 320×50 dp convert to 840×131 pixels.
class NativeBannerAdTest : public EngineTest {
 protected:
  NativeBannerAdTest() {
    NativeInterface::Reset();
    NativeInterface::Initialize();
    NativeBindings::Install();
  }
  ~NativeBannerAdTest() override { NativeInterface::Reset(); }

  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
};

TEST_F(NativeBannerAdTest, ABannerIsPlacedInPixelsFromItsSizePositionAndTheRecordedSafeArea) {
  // Safe areas counted from the lower left of the 1920 rows.
  const std::optional<stavo::Rect> none;
  const std::optional<stavo::Rect> topInset = stavo::Rect{0, 0, 1080, 1840};
  const std::optional<stavo::Rect> bottomInset = stavo::Rect{0, 100, 1080, 1820};
  const std::optional<stavo::Rect> bothInsets = stavo::Rect{0, 100, 1080, 1740};
  struct Case {
    AdSize size;
    BannerPosition position;
    std::optional<stavo::Rect> safeArea;
    std::string created;
  };
  const std::vector<Case> cases{
      {{320, 50}, BannerPosition::Bottom, none, "createBannerView(PlayerActivity, \"b\", 120, 1789, 320, 50)"},
      {{320, 50}, BannerPosition::TopLeft, none, "createBannerView(PlayerActivity, \"b\", 120, 1789, 320, 50)"},
      {{320, 50}, BannerPosition::Unset, none, "createBannerView(PlayerActivity, \"b\", 120, 1789, 320, 50)"},
      {{320, 50}, BannerPosition::Middle, none, "createBannerView(PlayerActivity, \"b\", 120, 895, 320, 50)"},
      {{320, 50}, BannerPosition::Top, none, "createBannerView(PlayerActivity, \"b\", 120, 0, 320, 50)"},
      // The width is cut to the screen's, never the height.
      {{728, 90}, BannerPosition::Bottom, none, "createBannerView(PlayerActivity, \"b\", 0, 1684, 728, 90)"},
      // Each banner keeps out of the inset at its own edge only: 80 rows at the top, 100 at the bottom.
      {{320, 50}, BannerPosition::Top, topInset, "createBannerView(PlayerActivity, \"b\", 120, 80, 320, 50)"},
      {{320, 50}, BannerPosition::Top, bottomInset, "createBannerView(PlayerActivity, \"b\", 120, 0, 320, 50)"},
      {{320, 50}, BannerPosition::Top, bothInsets, "createBannerView(PlayerActivity, \"b\", 120, 80, 320, 50)"},
      {{320, 50}, BannerPosition::Bottom, topInset, "createBannerView(PlayerActivity, \"b\", 120, 1789, 320, 50)"},
      {{320, 50}, BannerPosition::Bottom, bottomInset, "createBannerView(PlayerActivity, \"b\", 120, 1689, 320, 50)"},
      {{320, 50}, BannerPosition::Bottom, bothInsets, "createBannerView(PlayerActivity, \"b\", 120, 1689, 320, 50)"},
  };
  for (const auto& [size, position, safeArea, created] : cases) {
    GetEngine().SetSafeArea(safeArea);
    sdk_->ClearCalls();
    const auto banner = NativeBannerAd::Create("b", size, position, true);
    const auto calls = sdk_->CallsOf("createBannerView");
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].text, created);
    banner->Dispose();
  }
}

TEST_F(NativeBannerAdTest, APixelPlacedBannerKeepsItsPlaceAndRepositioningLeavesTheComputedOne) {
  const auto banner = NativeBannerAd::Create("b", AdSize(320, 50), 10, 20);
  banner->SetPosition(30, 40, 300, 60);
  banner->Show();
  banner->Hide();
  banner->Dispose();
  banner->Dispose();

  EXPECT_EQ(banner->X, 10);
  EXPECT_EQ(banner->Y, 20);
  EXPECT_EQ(banner->Width, 0);
  EXPECT_EQ(sdk_->CallTexts(), (Texts{"createBannerView(PlayerActivity, \"b\", 10, 20, 320, 50)",
                                      "setBannerAdPosition(PlayerActivity, BannerView#1, 30, 40, 300, 60)",
                                      "showBannerAd(BannerView#1)", "hide(BannerView#1)",
                                      "destroyBannerAd(BannerView#1)"}));
  EXPECT_EQ(console_.Texts(), (Texts{"[] NativeBannerAd: Create Banner x 10 y 20 ad width 320 ad height 50",
                                     "[] NativeBannerAd: Set Banner Position x 30 y 40 bannerWidth 300 bannerHeight 60"}));
}

TEST_F(NativeBannerAdTest, WithoutTheBridgeTheBannerSitsByItsCornerAtTheCentreAndMakesNoCall) {
  NativeInterface::Reset();
  auto banner = NativeBannerAd::Create("b", std::nullopt, BannerPosition::Bottom, false);

  EXPECT_EQ(banner->X, 540);
  EXPECT_EQ(banner->Y, 1920);
  EXPECT_EQ(banner->BannerWidth(), 320) << "a phone's default size";
  EXPECT_TRUE(sdk_->CallTexts().empty());
  banner.reset();
  EXPECT_EQ(console_.Texts().back(), "[] NativeBannerAd: Dispose() has not been called. This NativeBannerAd object is leaking.");
}

TEST_F(NativeBannerAdTest, JsonMessagesRaiseTheBannersEvents) {
  sdk_->SetNextHashCode(40);
  const auto banner = NativeBannerAd::Create("b", AdSize(320, 50), 0, 0);
  Texts lines;
  const auto note = [&lines](const char* name) {
    return [&lines, name](const BannerAd*, const AdEventArgs& args) {
      lines.push_back(std::string(name) + " " + args.SurfaceName.value_or("none") + " " + args.Stage.value_or("none") +
                      (args.LoadedAdDetails ? " details" : ""));
    };
  };
  banner->AdLoaded.Subscribe(note("loaded"));
  banner->AdDisplayed.Subscribe(note("displayed"));
  banner->AdClicked.Subscribe(note("clicked"));
  banner->AdFailedToDisplay.Subscribe(note("failed"));
  banner->AdFailedMemoryThreshold.Subscribe(note("memory"));
  banner->AdFailedToLoad.Subscribe([&lines](const BannerAd*) { lines.push_back("failed to load"); });

  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40", "loadedAdDetails": {"Network": "n"}})", 0);
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40", "surfaceName": "home"})", 1);
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40", "surfaceName": "home"})", 2);
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40", "surfaceName": ""})", 3);
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40"})", 4);
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40", "surfaceName": "s", "stage": "low"})", 5);
  console_.Clear();
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "40"})", 6);
  NativeBannerAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "41"})", 1);

  EXPECT_EQ(lines, (Texts{"loaded none none details", "displayed home none", "clicked home none", "failed none none",
                          "failed to load", "memory s low"}));
  EXPECT_EQ(console_.Texts(), (Texts{"[] NativeBannerAd: RaiseEventForNativeJsonMessage: Invalid NativeMessageType",
                                     "[] NativeBannerAd: RaiseEventForNativeJsonMessage() NativeBannerAd handle not found."}));
  banner->Dispose();
}

}  // namespace
}  // namespace Qalvi::QADE
