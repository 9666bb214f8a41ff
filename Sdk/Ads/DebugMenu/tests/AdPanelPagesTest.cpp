// The banner, DAP and custom-content pages as the debug scene lays them out, on a canvas of the
// reference resolution over the started facade: every shown button takes taps where it is drawn, and
// a tester works each page by taps alone. With PLOVIX_RENDER_DIR set, each page is also written there
// as a PNG after its taps.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Base/Base64.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/UIRaycast.h"
#include "Sdk/Ads/DebugMenu/Scene/AdPanelPages.h"
#include "Sdk/Ads/DebugMenu/Scene/DebugMenuWidgets.h"
#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::SceneObject;
namespace Colors = Widgets::Colors;

class AdPanelPagesTest : public AdPanelTest {
 protected:
  AdPanelPagesTest() { Widgets::Canvas(NewObject("Menu"), 10); }

  // A hidden page over the menu's body, titled, as the scene makes its pages.
  SceneObject& Page(const std::string& name, const std::string& title) {
    SceneObject& page = Widgets::Panel(probe.Get("Menu"), name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -35}, {0, -450}});
    Widgets::Fill(page, Colors::Page, true);
    Widgets::Label(page, "Title", Widgets::Row(10, 70, 30), title, 44);
    page.SetActive(false);
    return page;
  }

  // As the menu opens a page: shown, then its ad panel given the slot.
  template <class Panel>
  void Open(SceneObject& page, Panel& panel, const std::string& slot) {
    page.SetActive(true);
    panel.SetSlotName(slot);
    Host().RunFrames(2);
  }

  void Tap(const std::string& path) {
    probe.Click(path);
    StepSeconds(0.2);
  }

  void ExpectButtonsTakeTheirTaps(const std::string& page) {
    for (const auto& button : probe.Get(page).GetComponentsInChildren<stavo::Button>()) {
      SceneObject& object = button->GetSceneObject();
      const auto rect = stavo::ScreenRectOf(*object.GetComponent<stavo::RectTransform>());
      const stavo::UIRaycastHit hit = stavo::UIRaycast::TopTargetAt((rect.min + rect.max) * 0.5f);
      bool within = false;
      for (auto* at = hit.object ? &hit.object->GetTransform() : nullptr; at != nullptr && !within; at = at->Parent()) {
        within = &at->GetSceneObject() == &object;
      }
      EXPECT_TRUE(within) << object.Name() << " on " << page << " is covered by "
                          << (hit.object ? hit.object->Name() : std::string("nothing"));
    }
  }

  void Draw(const std::string& name) {
    stavo::PixelSurface surface(stavo::Screen::width(), stavo::Screen::height());
    stavo::RenderScreen(surface);
    if (const char* folder = std::getenv("PLOVIX_RENDER_DIR")) {
      stavo::WritePngFile(surface, std::filesystem::path(folder) / ("debug_menu_" + name + ".png"));
    }
  }
};

TEST_F(AdPanelPagesTest, TheBannerPageCreatesAndShowsFromItsFields) {
  SceneObject& page = Page("BannerAd", "Banner");
  const auto placed = AdPanelPages::Banner(page);
  Open(page, *placed.panel, "banner_home");
  ExpectButtonsTakeTheirTaps("BannerAd");
  Tap("BannerAd/MaxWidthRow/MaxWidth");
  EXPECT_EQ(probe.TextOf("BannerAd/HeightPercentageRow/HeightPercentage"), "15");
  Tap("BannerAd/CreateRow/Dispose");
  Tap("BannerAd/CreateRow/Create");
  Tap("BannerAd/CreateRow/Show");
  EXPECT_EQ(sdk_->CallsOf("showBannerAd").size(), 1u);
  EXPECT_TRUE(probe.Get("BannerAd/CreateRow/Hide").GetComponent<stavo::Button>()->interactable());
  Draw("banner");
}

TEST_F(AdPanelPagesTest, TheDapPagesPlaceTheIconOverTheirSquare) {
  for (const bool shared : {false, true}) {
    const std::string name = shared ? "SharedDAP" : "DynamicAdPlacement";
    SceneObject& page = Page(name, "Dynamic ad placement");
    const auto placed = AdPanelPages::DynamicAdPlacement(page, shared);
    Open(page, *placed.panel, shared ? "dap_shared" : "dap_home");
    ExpectButtonsTakeTheirTaps(name);
    Tap(name + "/CreateRow/Precache");
    Tap(name + "/CreateRow/Show");
    Draw(shared ? "dap_shared" : "dap");
    page.SetActive(false);
  }
  EXPECT_EQ(sdk_->CallsOf("showDAPIcon").size(), 2u);
}

TEST_F(AdPanelPagesTest, TheCustomContentPageListsItsItemsAndShowsAPickedOne) {
  sdk_->OnCall("loadCustomContent", [](stavo::NativeAdSdkStandIn& sdk, const stavo::NativeAdSdkCall& call) {
    std::string message = std::to_string(stavo::NativeAdSdkStandIn::HashOf(call.args.at(1))) + "|cc_home";
    for (const char* id : {"101", "102", "103"}) {
      message += std::string("|") + id + ":cc_home:" + sys::ToBase64(std::string(R"({"title":"offer )") + id + "\"}");
    }
    sdk.Post("OnCustomContentLoaded", message);
    return stavo::JavaValue();
  });
  SceneObject& page = Page("CustomContent", "Custom content");
  const auto panel = AdPanelPages::CustomContent(page);
  Open(page, *panel, "cc_home");
  Tap("CustomContent/CreateRow/Load");
  ASSERT_TRUE(probe.Exists("CustomContent/LineItems"));
  ExpectButtonsTakeTheirTaps("CustomContent");
  const auto& cells = panel->ItemsPanel().lineItemCells;
  ASSERT_EQ(cells.size(), 3u);
  Draw("custom_content_list");

  const auto row = stavo::ScreenRectOf(*cells[1]->GetSceneObject().GetComponent<stavo::RectTransform>());
  probe.TapAt((row.min + row.max) * 0.5f);
  Host().RunFrames(2);
  ASSERT_TRUE(probe.Exists("CustomContent/LineItemJSON"));
  EXPECT_EQ(probe.TextOf("CustomContent/LineItemJSON/Payload/Content/Json"), R"({"title":"offer 102"})");
  Draw("custom_content_json");
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
