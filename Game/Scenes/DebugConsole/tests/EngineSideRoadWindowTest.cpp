// The debug build's engine-side road in the application's window (SDL's offscreen display): with the
// console's switch on at launch, the game's start of the ad facade, with no sign-in of its own, reaches
// the engine-side runner through the local engine server, and its end reaches the game; the debug
// menu's coins video is then loaded from the server's selection, drawn by the platform helper, held
// until it may be closed, closed with the mouse and credited; each other kind of the menu, its banner,
// interstitial and prestitial, is loaded from the same selection and drawn too. Without the switch the
// start stays on the native road. Each step's frame goes into PLOVIX_SCREENS_DIR when that is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/StandInFullScreenAdScreen.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Scenes/DebugConsole/AdDebugMenuEntry.h"
#include "Game/Scenes/DebugConsole/DebugConsole.h"
#include "Game/Scenes/DebugConsole/tests/MenuWindowMouse.h"
#include "Game/Scenes/DebugConsole/EngineSideRoadEntry.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::QADEManager;

class EngineSideRoadWindowTest : public ::testing::Test, public testing::MenuWindowMouse {
 protected:
  EngineSideRoadWindowTest() {
    Qalvi::QADE::TaskContinuationUtil::Initialize();
    Qalvi::QADE::NativeInterface::Reset();
    // The platform helper's receiver object is made anew in this engine.
    Qalvi::QADE::StavoQadeNativeInterface::Reset();
    sdk_.Helper().SetCreativeScreen(std::make_shared<stavo::StandInFullScreenAdScreen>());
  }
  ~EngineSideRoadWindowTest() override {
    if (facade_) facade_->Dispose();
    Qalvi::QADE::testing::ForgetAdEngineRun();
  }

  // The console as the debug build's start makes it, at a launch with the road's switch as given.
  void Launch(bool roadOn) {
    stavo::Valstash::SetInt(kEngineSideRoadKey, roadOn ? 1 : 0);
    console_ = DebugConsole::Create();
    AddAdDebugMenu(*console_, "app-1");
    AddEngineSideRoad(*console_);
    RunFrames(2);
  }

  // The game's start of the ad facade: its own context carries no sign-in.
  void StartAds() {
    facade_ = QADEManager::Create();
    facade_->OnSDKInitialized.Subscribe(
        [this](Qalvi::QADE::QADEConstants::SDK, const std::string& message) { results_.push_back(message); });
    facade_->OnCreditValidationSuccess.Subscribe([this](const Qalvi::QADE::CreditSuccessEventArgs& args) {
      credits_.push_back(args.RewardType.value_or("") + " " + args.RewardValue.value_or(""));
    });
    facade_->InitializeSDKWithQadeContext(
        3, "app-1",
        std::make_shared<Qalvi::QADE::QadeContext>(std::make_shared<Qalvi::QADE::UserContext>(), "2.15.4", true),
        "1.0");
  }

  stavo::Engine& GetEngine() { return host_.GetEngine(); }
  stavo::DesktopHost& WindowHost() override { return host_; }

  void Screenshot(const std::string& name) {
    RunFrames(1);
    if (const char* folder = std::getenv("PLOVIX_SCREENS_DIR")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(host_.SaveScreenshot(std::filesystem::path(folder) / ("engine-side-road-" + name + ".png")));
    }
  }

  stavo::testing::OffscreenDisplay display_;
  stavo::testing::TemporaryFolder folder_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::DesktopHost host_{stavo::testing::TestConfig(folder_.Path()),
                           stavo::DesktopOptions{.drawFrame = stavo::RenderScreen}};
  stavo::Ref<DebugConsole> console_;
  stavo::Ref<QADEManager> facade_;
  std::vector<std::string> results_;
  std::vector<std::string> credits_;
};

TEST_F(EngineSideRoadWindowTest, TheSwitchedOnRoadTakesTheGamesStartToTheEngineSideRunner) {
  Launch(/*roadOn=*/true);
  const std::string origin = Qalvi::QADE::BaseAdEngineRequest::ServerOrigin();
  EXPECT_EQ(origin.rfind("http://127.0.0.1:", 0), 0U) << origin;
  ASSERT_TRUE(QADEManager::Instance()) << "the road makes the facade before the game's start";
  EXPECT_TRUE(QADEManager::Instance()->IsImplementationExperimentationEnabled()) << "the settings page's switch";

  StartAds();

  ASSERT_TRUE(RunUntil([this] { return facade_->IsStavoQade(); }));
  EXPECT_EQ(facade_->GetInitializationConfiguration()->Name(), "DebugEngineSide");
  EXPECT_EQ(facade_->GetUserAuthInfo().snId, std::string(kTestSnId));
  ASSERT_TRUE(RunUntil([this] { return !results_.empty(); })) << "the start's end reaches the game";
  EXPECT_TRUE(sdk_->CallsOf("start").empty()) << "the native SDK is not started";

  console_->Show();
  RunFrames(2);
  ASSERT_TRUE(GetEngine().Find("Ads/Engine-side road (next launch)"));
  Screenshot("console");
  ClickOn(ChildOf(Named("Ads/Ad engine debug menu"), "Run"));
  ClickOn(ChildOf(Named("Toolbar"), "Settings"));
  Screenshot("settings");
  ClickOn(ChildOf(Named("Toolbar"), "Back"));

  // The coins video comes from the local server's selection and is drawn by the platform helper.
  ClickCell("Rewarded");
  ClickCell("Coins video");
  ClickOn(ChildOf(ChildOf(Named("RewardedAd"), "Buttons0"), "Precache"));
  ASSERT_TRUE(RunUntil([this] { return facade_->IsRewardedAdAvailable("plovix_rewarded_coins"); }));
  DismissDialogs();
  Screenshot("rewarded-loaded");
  ClickOn(ChildOf(ChildOf(Named("RewardedAd"), "Buttons0"), "Show"));
  ASSERT_TRUE(RunUntil([this] { return !sdk_.Helper().CallTextsOf("showAdCreativeAdapter").empty(); }));
  RunFrames(3);
  Screenshot("rewarded-shown");
  // Held for its close delay; then the player closes it and it is credited.
  ASSERT_TRUE(RunUntil([this] {
    const auto close = GetEngine().Find("CloseButton");
    return close && close->ActiveInHierarchy();
  }));
  Screenshot("rewarded-closable");
  ClickOn(Named("CloseButton"));
  ASSERT_TRUE(RunUntil(
      [this] { return !credits_.empty() && !sdk_.Helper().CallTextsOf("closeAdContainer").empty(); }));
  EXPECT_EQ(credits_, std::vector<std::string>{"COINS 5"});
  Screenshot("rewarded-credited");
}

// A full-screen kind of the debug menu: the cells to its panel, the panel, and whether its slot is loaded.
struct FullScreenKind {
  std::string name;
  std::vector<std::string> cells;
  std::string panel;
  std::function<bool(QADEManager&)> loaded;
};

TEST_F(EngineSideRoadWindowTest, EachKindOfTheMenuIsLoadedFromTheLocalServerAndDrawnByThePlatformHelper) {
  Launch(/*roadOn=*/true);
  StartAds();
  ASSERT_TRUE(RunUntil([this] { return facade_->IsStavoQade() && !results_.empty(); }));
  console_->Show();
  RunFrames(2);
  ClickOn(ChildOf(Named("Ads/Ad engine debug menu"), "Run"));

  // The banner, drawn across the bottom of the window while visible.
  ClickCell("Banner");
  ClickCell("Bottom banner");
  ClickOn(ChildOf(ChildOf(Named("BannerAd"), "CreateRow"), "Create"));
  // Its first load, told by the menu's dialog.
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(GetEngine().Find("Ok")); }));
  DismissDialogs();
  ClickOn(ChildOf(ChildOf(Named("BannerAd"), "CreateRow"), "Show"));
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(GetEngine().Find("BannerLabel")); }));
  DismissDialogs();
  EXPECT_EQ(Named("BannerLabel").GetComponent<stavo::TextLabel>()->text(), "Rich banner ad");
  Screenshot("kinds-banner");
  ClickOn(ChildOf(Named("Toolbar"), "Back"));
  ClickOn(ChildOf(Named("Toolbar"), "Back"));

  const std::vector<FullScreenKind> kinds{
      {"interstitial", {"Full screen", "Interstitials", "Level end"}, "InterstitialAd",
       [](QADEManager& ads) { return ads.IsInterstitialAdAvailable("plovix_interstitial_level_end"); }},
      {"prestitial", {"Full screen", "Prestitials", "App start"}, "PrestitialAd",
       [](QADEManager& ads) { return ads.IsPrestitialAdAvailable("plovix_prestitial_app_start"); }},
      {"rewarded", {"Rewarded", "Coins video"}, "RewardedAd",
       [](QADEManager& ads) { return ads.IsRewardedAdAvailable("plovix_rewarded_coins"); }},
  };
  for (const FullScreenKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    for (const std::string& cell : kind.cells) ClickCell(cell);
    stavo::SceneObject& buttons = ChildOf(Named(kind.panel), "Buttons0");
    ClickOn(ChildOf(buttons, "Precache"));
    ASSERT_TRUE(RunUntil([this, &kind] { return kind.loaded(*facade_); }));
    DismissDialogs();

    const std::size_t shownBefore = sdk_.Helper().CallTextsOf("showAdCreativeAdapter").size();
    ClickOn(ChildOf(buttons, "Show"));
    ASSERT_TRUE(RunUntil([this, shownBefore] {
      const auto close = GetEngine().Find("CloseButton");
      return sdk_.Helper().CallTextsOf("showAdCreativeAdapter").size() > shownBefore && close &&
             close->ActiveInHierarchy();
    }));
    EXPECT_EQ(Named("Kind").GetComponent<stavo::TextLabel>()->text(), "Rich " + kind.name + " ad");
    Screenshot("kinds-" + kind.name);

    const std::size_t closedBefore = sdk_.Helper().CallTextsOf("closeAdContainer").size();
    ClickOn(Named("CloseButton"));
    ASSERT_TRUE(
        RunUntil([this, closedBefore] { return sdk_.Helper().CallTextsOf("closeAdContainer").size() > closedBefore; }));
    DismissDialogs();
    for (std::size_t back = 0; back < kind.cells.size(); ++back) ClickOn(ChildOf(Named("Toolbar"), "Back"));
  }
}

TEST_F(EngineSideRoadWindowTest, WithTheSwitchOffTheGamesStartStaysOnTheNativeRoad) {
  Launch(/*roadOn=*/false);
  EXPECT_FALSE(QADEManager::Instance());
  EXPECT_NE(Qalvi::QADE::BaseAdEngineRequest::ServerOrigin().rfind("http://127.0.0.1:", 0), 0U);

  StartAds();
  RunFrames(2);

  EXPECT_FALSE(facade_->IsStavoQade());
  EXPECT_EQ(facade_->GetInitializationConfiguration()->Type(),
            Qalvi::QADE::InitializationConfiguration::Implementation::Native);
  EXPECT_FALSE(facade_->GetUserAuthInfo().snId);
}

}  // namespace
}  // namespace Plovix::Scenes
