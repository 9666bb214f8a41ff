// The multi-slot rewarded panel drives one rewarded slot per row of the started facade over the
// native ad SDK stand-in, worked through each row's buttons: rows named by the comma text, their
// buttons and captions through create, precache, load, show and dispose, the row's HUD picture from a
// loopback image server, and every credit on the reward label.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkCall.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/Sprite.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIRewardedManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIRewardedMultipleAdSlotManager.h"
#include "Sdk/Ads/DebugMenu/tests/PanelTestScene.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;
using Panel = QADEUIRewardedMultipleAdSlotManager;

constexpr int kRows = 3;

class MultiSlotPanelTest : public PanelTestScene {
 protected:
  MultiSlotPanelTest() { Commons::ShowAutomationDialog = false; }

  // "Multi" with "Reward" and rows "Row<i>" of "Slot", "Create", "Precache", "Show", "Dispose" (each
  // button with its "Caption"), "DismissHud" and "Hud", bound to the row handlers with the row's
  // position, as the menu's scene does.
  Ref<Panel> Open(const std::string& slotNames) {
    SceneObject& root = Child(Canvas(), "Multi", {0, 200}, {1080, 1200});
    root.SetActive(false);
    std::vector<AdSlotUI> rows;
    for (int i = 0; i < kRows; ++i) {
      SceneObject& row = Child(root, "Row" + std::to_string(i), {0, 300.0f * static_cast<float>(i)}, {1080, 300});
      const auto button = [&](const char* name, float x) { return NewButton(row, name, {x, 0}); };
      rows.push_back({NewLabel(row, "Slot", {0, 200}), button("Create", 0), button("Precache", 200),
                      button("Show", 400), button("Dispose", 600), button("DismissHud", 800),
                      NewImage(row, "Hud", {0, 100})});
    }
    auto panel = root.AddComponent<Panel>(NewLabel(root, "Reward", {0, 1000}), rows);
    Panel* p = panel.Get();
    for (int i = 0; i < kRows; ++i) {
      const AdSlotUI& row = rows[static_cast<std::size_t>(i)];
      row.createButton->AddClickListener([p, i] { p->CreateRewardAd(i); });
      row.precacheButton->AddClickListener([p, i] { p->PrecacheRewardAd(i); });
      row.showButton->AddClickListener([p, i] { p->ShowRewardedAd(i); });
      row.disposeButton->AddClickListener([p, i] { p->DisposeRewardedAd(i); });
    }
    root.SetActive(true);
    panel->SetSlotName(slotNames);
    Host().Step();  // its first frame
    return panel;
  }

  // The row's buttons a tester can press, each with its caption: "Precache (Failed)".
  std::vector<std::string> Row(int i) const {
    std::vector<std::string> on;
    for (const char* button : {"Create", "Precache", "Show", "Dispose"}) {
      const std::string path = "Multi/Row" + std::to_string(i) + "/" + button;
      if (probe.Get(path).GetComponent<stavo::Button>()->interactable()) on.push_back(probe.TextOf(path + "/Caption"));
    }
    return on;
  }

  void Press(int row, const char* button) { probe.Click("Multi/Row" + std::to_string(row) + "/" + button); }

  bool Loaded(const std::string& slot) {
    return StepUntil([this, slot] { return facade_->IsRewardedAdAvailable(slot); });
  }
};

TEST_F(MultiSlotPanelTest, ARowGoesFromCreateThroughItsLoadAndShowToDisposeWithItsHudPicture) {
  stavo::testing::LocalHttpServer images;
  const std::vector<std::uint8_t> png = stavo::EncodePng(stavo::PixelSurface(5, 3, {0, 255, 0, 255}));
  images.Answer("/hud.png", {200, {{"Content-Type", "image/png"}}, std::string(png.begin(), png.end()), {}});
  sdk_->Answer("getBrandedHudIcon",
               std::string(R"({"url":")" + images.Url("/hud.png") + R"(","width":50,"height":50})"));

  auto panel = Open("A,B");
  EXPECT_EQ(probe.TextOf("Multi/Row0/Slot"), "A");
  EXPECT_EQ(probe.TextOf("Multi/Row1/Slot"), "B");
  EXPECT_EQ(probe.TextOf("Multi/Row2/Slot"), "");
  EXPECT_EQ(probe.TextOf("Multi/Reward"), "Reward: None");

  Press(0, "Create");
  EXPECT_TRUE(facade_->IsRewardedAdExists("A"));
  EXPECT_EQ(Row(0), std::vector<std::string>{"Precache"});
  Press(0, "Precache");
  EXPECT_EQ(Row(0), std::vector<std::string>{"Dispose"});
  ASSERT_TRUE(Toasted("Ad loaded."));
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Show (Loaded)", "Dispose"}));
  const auto hud = probe.Get("Multi/Row0/Hud").GetComponent<stavo::Image>();
  ASSERT_TRUE(StepUntil([&hud] { return hud->sprite() != nullptr; }));
  EXPECT_EQ(hud->sprite()->texture->width(), 5);  // unscaled, whatever the icon's size
  EXPECT_TRUE(probe.Get("Multi/Row0/DismissHud").GetComponent<stavo::Button>()->interactable());

  sdk_->ClearCalls();
  Press(0, "Show");
  ASSERT_EQ(sdk_->CallsOf("showRewardedAd").size(), 1u);
  EXPECT_EQ(stavo::NativeAdSdkArgText(sdk_->CallsOf("showRewardedAd")[0].args.back()), R"("A,B_SHOW_BUTTON")");
  EXPECT_TRUE(Toasted("Ad displayed. At surface: 'A,B_SHOW_BUTTON'"));
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Dispose"}));
  EXPECT_EQ(probe.TextOf("Multi/Row0/Show/Caption"), "Show");
  EXPECT_TRUE(StepUntil([this] { return probe.TextOf("Multi/Reward") == "Reward: coins = 1"; }));
  EXPECT_EQ(
      panel->CurrentReward(),
      "coins, 1; Validity: stand-in; ValiditySignature: stand-in-signature at slotname: A surface:A,B_SHOW_BUTTON");

  Press(0, "Dispose");
  EXPECT_FALSE(facade_->IsRewardedAdExists("A"));
  EXPECT_EQ(Row(0), std::vector<std::string>{"Create"});
  EXPECT_FALSE(hud->IsEnabled());
  EXPECT_EQ(probe.TextOf("Multi/Reward"), "Reward: None");
  EXPECT_EQ(panel->CurrentReward(), "");
}

TEST_F(MultiSlotPanelTest, ALoadFailureLeavesPrecacheAndDisposeOnAndSaysSo) {
  Open("A,B");
  sdk_->GetSettings().fill = false;
  Press(1, "Precache");  // creates the missing ad first
  EXPECT_TRUE(facade_->IsRewardedAdExists("B"));
  ASSERT_TRUE(Toasted("Ad failed to load."));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Precache (Failed)", "Dispose"}));
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Create", "Precache", "Show", "Dispose"}));  // as the scene set them
}

TEST_F(MultiSlotPanelTest, RowsWithoutANameAndPositionsOutsideTheRowsDoNothing) {
  auto panel = Open("A");
  Press(1, "Create");
  panel->CreateRewardAd(kRows);
  panel->PrecacheRewardAd(-1);
  panel->ShowRewardedAd(7);
  panel->DisposeRewardedAd(kRows);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Create", "Precache", "Show", "Dispose"}));
  EXPECT_FALSE(facade_->IsRewardedAdExists(""));
}

TEST_F(MultiSlotPanelTest, CreateReplacesTheRowsAdAndClosingThePanelKeepsIt) {
  Open("A,B");
  Press(0, "Create");
  const std::weak_ptr<const RewardedAd> first = facade_->GetRewardedAd("A");
  probe.Get("Multi/Row0/Create").GetComponent<stavo::Button>()->SetInteractable(true);
  Press(0, "Create");
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(facade_->IsRewardedAdExists("A"));

  probe.Get("Multi").SetActive(false);
  EXPECT_TRUE(facade_->IsRewardedAdExists("A"));
  facade_->PrecacheRewardedAd("A");
  ASSERT_TRUE(Loaded("A"));
  Host().RunFrames(5);
  EXPECT_TRUE(Toasts().empty());  // a closed panel hears nothing
}

// The same slot shown on the multi-slot panel's surface: its credit is not the single panel's.
TEST_F(MultiSlotPanelTest, ACreditOnAnotherSurfaceIsShownHereButNotOnTheSlotsOwnPanel) {
  const SingleSlotScene scene = MakeSingleSlotScene("Rewarded");
  auto single = scene.root->AddComponent<QADEUIRewardedManager>(scene.controls, scene.hud,
                                                                NewLabel(*scene.root, "Reward", {0, 100}), false);
  scene.root->SetActive(true);
  single->SetAutoCreate(false);
  single->SetSlotName("A");

  Open("A,B");
  Press(0, "Create");
  Press(0, "Precache");
  ASSERT_TRUE(Loaded("A"));
  Press(0, "Show");
  EXPECT_TRUE(StepUntil([this] { return probe.TextOf("Multi/Reward") == "Reward: coins = 1"; }));
  EXPECT_EQ(single->CurrentReward(), "");
  EXPECT_EQ(probe.TextOf("Rewarded/Reward"), "");
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
