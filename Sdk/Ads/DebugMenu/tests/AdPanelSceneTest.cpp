// The banner, DAP and custom-content pages inside the debug scene: a tester reaches each one through
// the slot tree, drives its slot by taps and opens the impression data from it. With
// PLOVIX_RENDER_DIR set, each page is also written there as a PNG, as the window shows it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Host/Screen.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneRegistry.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/ScreenRect.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

class AdPanelSceneTest : public StartedFacadeTest {
 protected:
  AdPanelSceneTest() {
    stavo::SceneRegistry scenes;
    QADEDebugScene::Register(scenes);
    (*scenes.Find(QADEDebugScene::SceneName))(GetEngine());
    Host().RunFrames(2);
  }
  ~AdPanelSceneTest() override {
    GetEngine().DestroyImmediate(probe.Get(std::string(QADEDebugScene::SceneName), true));
    while (!QADEManager::BannerAds().empty()) facade_->DestroyBannerAd(QADEManager::BannerAds().begin()->first);
  }

  // Taps the listed cell of that name.
  void Open(const std::string& cellName) {
    for (auto* child : probe.Get("Selections/Content").GetTransform().Children()) {
      const auto cell = child->GetSceneObject().GetComponent<QADECell>();
      if (!cell || cell->IsPendingDestroy() || cell->Id() != cellName) continue;
      const auto rect = stavo::ScreenRectOf(*child->GetSceneObject().GetComponent<stavo::RectTransform>());
      probe.TapAt((rect.min + rect.max) * 0.5f);
      Host().RunFrames(1);
      return;
    }
    FAIL() << "no cell " << cellName;
  }

  void Draw(const std::string& name) {
    stavo::PixelSurface surface(stavo::Screen::width(), stavo::Screen::height());
    stavo::RenderScreen(surface);
    if (const char* folder = std::getenv("PLOVIX_RENDER_DIR")) {
      stavo::WritePngFile(surface, std::filesystem::path(folder) / ("debug_scene_" + name + ".png"));
    }
  }

  stavo::testing::UiProbe probe{Host()};
};

TEST_F(AdPanelSceneTest, ABannerLeafOpensItsPageWithTheBannerMade) {
  Open("Banner");
  Open("Bottom banner");
  ASSERT_TRUE(probe.Exists("BannerAd"));
  EXPECT_EQ(probe.TextOf("BannerAd/SlotName"), "plovix_banner_bottom");
  EXPECT_TRUE(facade_->IsBannerAdExists("plovix_banner_bottom"));
  probe.Click("BannerAd/CreateRow/Show");
  Host().RunFrames(2);
  EXPECT_EQ(sdk_->CallsOf("showBannerAd").size(), 1u);
  Draw("banner");
  probe.Click("BannerAd/ImpressionData");
  EXPECT_TRUE(probe.Exists("ImpressionData"));
}

TEST_F(AdPanelSceneTest, ADapLeafOpensItsPageAndAFullScreenLeafTheSharedOne) {
  Open("Dynamic ad placement");
  Open("Main menu icon");
  ASSERT_TRUE(probe.Exists("DynamicAdPlacement"));
  EXPECT_EQ(probe.TextOf("DynamicAdPlacement/SlotName"), "plovix_dap_main_menu");
  probe.Click("DynamicAdPlacement/CreateRow/Precache");
  Host().RunFrames(2);
  EXPECT_EQ(sdk_->CallsOf("precacheDAP").size(), 1u);
  Draw("dap");
  probe.Click("Toolbar/Back");
  Host().RunFrames(1);

  Open("Icon with interstitial");
  ASSERT_TRUE(probe.Exists("SharedPanels/SharedDAP"));
  EXPECT_EQ(probe.TextOf("SharedPanels/SharedDAP/SlotName"), "plovix_dap_full_screen");
  Draw("dap_shared");
}

TEST_F(AdPanelSceneTest, ACustomContentLeafLoadsAndListsItsItems) {
  Open("Custom content");
  Open("Shop offers");
  ASSERT_TRUE(probe.Exists("CustomContent"));
  probe.Click("CustomContent/CreateRow/Load");
  Host().RunFrames(3);
  ASSERT_TRUE(probe.Exists("CustomContent/LineItems"));
  EXPECT_EQ(probe.TextOf("CustomContent/LineItems/Back"), "< plovix_custom_content_shop");
  EXPECT_EQ(probe.TextOf("CustomContent/LineItems/Items/Content/LineItem"), "Line item: 1");
  Draw("custom_content");
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
