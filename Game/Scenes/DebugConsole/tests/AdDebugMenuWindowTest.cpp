// The ad engine's debug menu in the application's window (SDL's offscreen display), worked with the
// mouse: the console's line opens it, a tester walks to a rewarded slot, loads and shows its ad over
// the native ad SDK stand-in, and opens the pages. Each step's frame goes into PLOVIX_SCREENS_DIR when
// that is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/StandInBannerScreen.h"
#include "Engine/UI/StandInFullScreenAdScreen.h"
#include "Game/Scenes/DebugConsole/AdDebugMenuEntry.h"
#include "Game/Scenes/DebugConsole/DebugConsole.h"
#include "Game/Scenes/DebugConsole/tests/MenuWindowMouse.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::QADEManager;
using Qalvi::QADE::DebugMenu::QADECell;

class AdDebugMenuWindowTest : public ::testing::Test, public testing::MenuWindowMouse {
 protected:
  AdDebugMenuWindowTest() {
    // The native interface keeps static state, so it is reset before this test's facade is made.
    Qalvi::QADE::NativeInterface::Reset();
    sdk_->SetBannerScreen(std::make_shared<stavo::StandInBannerScreen>());
    sdk_->SetFullScreenAdScreen(std::make_shared<stavo::StandInFullScreenAdScreen>());
    console_ = DebugConsole::Create();
    AddAdDebugMenu(*console_, "app-1");
    facade_ = QADEManager::Create();
    facade_->InitializeSDKWithQadeContext(
        3, "app-1",
        std::make_shared<Qalvi::QADE::QadeContext>(std::make_shared<Qalvi::QADE::UserContext>(), "2.15.4", true),
        "1.0");
    // The start ends some frames after the call, so frames are run until the facade says it is
    // initialized. It is an EXPECT because googletest's fatal assertions cannot be used in a
    // constructor.
    EXPECT_TRUE(RunUntil([this] { return facade_->IsInitialized(); }));
  }
  // A destructor's body runs before the members go, so the run is forgotten while the facade, the
  // window and the server still exist.
  ~AdDebugMenuWindowTest() override { Qalvi::QADE::testing::ForgetAdEngineRun(); }

  stavo::Engine& GetEngine() { return host_.GetEngine(); }
  stavo::DesktopHost& WindowHost() override { return host_; }

  void Screenshot(const std::string& name) {
    // One frame is run first so that the picture shows what the last click did. It runs without
    // the folder set too, so a test goes through the same frames either way.
    RunFrames(1);
    if (const char* folder = std::getenv("PLOVIX_SCREENS_DIR")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(host_.SaveScreenshot(std::filesystem::path(folder) / ("ad-debug-menu-" + name + ".png")));
    }
  }

  stavo::testing::OffscreenDisplay display_;
  stavo::testing::TemporaryFolder folder_;
  Qalvi::QADE::testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  // The host reads folder_'s path while it is being made, so folder_ has to stay declared above
  // it. Members are destroyed in reverse, so the window goes before the folder, the server and the
  // display.
  stavo::DesktopHost host_{stavo::testing::TestConfig(folder_.Path()),
                           stavo::DesktopOptions{.drawFrame = stavo::RenderScreen}};
  stavo::Ref<DebugConsole> console_;
  stavo::Ref<QADEManager> facade_;
};

TEST_F(AdDebugMenuWindowTest, TheConsoleLineOpensTheMenuWhoseRewardedPanelShowsTheStandInsAd) {
  console_->Show();
  RunFrames(2);
  ClickOn(ChildOf(Named("Ads/Ad engine debug menu"), "Run"));
  EXPECT_FALSE(console_->isShown());
  ASSERT_TRUE(GetEngine().Find("Selections"));
  Screenshot("root");

  for (const char* page : {"Settings", "Privacy", "Networks", "Impressions"}) {
    // The Settings button sits in the toolbar and the other pages' buttons in PageButtons. Making
    // one side a std::string compares the text and not the pointers.
    ClickOn(page == std::string("Settings") ? ChildOf(Named("Toolbar"), "Settings")
                                            : ChildOf(Named("PageButtons"), page));
    Screenshot(std::string("page-") + page);
    ClickOn(ChildOf(Named("Toolbar"), "Back"));
  }

  ClickCell("Banner");
  ClickCell("Bottom banner");
  ClickOn(ChildOf(ChildOf(Named("BannerAd"), "CreateRow"), "Show"));
  // The dialog's Ok button is the sign that the request was answered. ASSERT stops the test here,
  // since the clicks that follow count on it.
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(GetEngine().Find("Ok")); }));
  DismissDialogs();
  Screenshot("banner-shown");
  ClickOn(ChildOf(Named("Toolbar"), "Back"));
  EXPECT_FALSE(facade_->IsBannerAdExists("plovix_banner_bottom")) << "closing the panel destroys its banner";
  // The first Back left the banner's panel for its list of slots; this one leaves the list for the
  // root, where the next cell is.
  ClickOn(ChildOf(Named("Toolbar"), "Back"));

  ClickCell("Dynamic ad placement");
  ClickCell("Icon with rewarded");
  EXPECT_TRUE(GetEngine().Find("SharedDAP"));
  EXPECT_TRUE(GetEngine().Find("SharedRewarded"));
  DismissDialogs();
  Screenshot("dap-full-screen");
  ClickOn(ChildOf(Named("Toolbar"), "Back"));
  ClickOn(ChildOf(Named("Toolbar"), "Back"));

  ClickCell("Rewarded");
  ClickCell("Both videos");
  ASSERT_TRUE(GetEngine().Find("RewardedAdMultiple"));
  Screenshot("rewarded-several-slots");
  // A single Back stays in the rewarded list, so the coins cell below is clicked without opening
  // Rewarded again.
  ClickOn(ChildOf(Named("Toolbar"), "Back"));

  ClickCell("Coins video");
  ASSERT_TRUE(GetEngine().Find("RewardedAd"));
  // Opening the panel is enough to create the slot; nothing has been loaded yet.
  EXPECT_TRUE(facade_->IsRewardedAdExists("plovix_rewarded_coins"));
  ClickOn(ChildOf(ChildOf(Named("RewardedAd"), "Buttons0"), "Precache"));
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(GetEngine().Find("Ok")); }));
  Screenshot("rewarded-loaded");
  DismissDialogs();
  Screenshot("rewarded-page");
  ClickOn(ChildOf(ChildOf(Named("RewardedAd"), "Buttons0"), "Show"));
  RunFrames(3);
  Screenshot("rewarded-shown");
  EXPECT_TRUE(facade_->IsRewardedAdExists("plovix_rewarded_coins"));
}

}  // namespace
}  // namespace Plovix::Scenes
