// The debug scene places the menu over the slot tree asset with every control wired: a tester
// browses it, opens the pages from the toolbar and adds a custom slot by tapping and typing alone,
// against the facade started over the native ad SDK stand-in.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneRegistry.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScreenRect.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"
#include "Sdk/Ads/DebugMenu/QADEUISettingsManager.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using Names = std::vector<std::string>;

// The entries at the top of the slot tree, in their order on screen. Tests compare against them to
// tell that the menu is back at its root.
const Names kRoot{"Banner", "Full screen", "Rewarded", "Dynamic ad placement", "Custom content", "Custom"};

class DebugSceneTest : public StartedFacadeTest {
 protected:
  // The scene as the registry builds it.
  void LoadScene() {
    // The registry serves only to look up the scene's builder. What the builder makes belongs to
    // the engine, so the registry can end with this method.
    stavo::SceneRegistry scenes;
    QADEDebugScene::Register(scenes);
    (*scenes.Find(QADEDebugScene::SceneName))(GetEngine());
    Host().RunFrames(2);
  }

  std::vector<stavo::Ref<QADECell>> Cells() const {
    std::vector<stavo::Ref<QADECell>> cells;
    for (auto* child : probe.Get("Selections/Content", true).GetTransform().Children()) {
      // Children without a cell are passed over, and so are cells about to be destroyed, which may
      // linger after the menu has changed its list.
      if (auto cell = child->GetSceneObject().GetComponent<QADECell>(); cell && !cell->IsPendingDestroy()) {
        cells.push_back(cell);
      }
    }
    return cells;
  }
  Names CellNames() const {
    Names names;
    for (const auto& cell : Cells()) names.push_back(cell->Id());
    return names;
  }
  void Tap(const std::string& name) {
    for (const auto& cell : Cells()) {
      if (cell->Id() != name) continue;
      const auto rect = stavo::ScreenRectOf(*cell->GetSceneObject().GetComponent<stavo::RectTransform>());
      // Taps the middle of the cell on screen instead of calling it, so the cell has to be
      // reachable there. A cell from (10, 20) to (110, 60) is tapped at (60, 40).
      probe.TapAt((rect.min + rect.max) * 0.5f);
      Host().RunFrames(1);
      return;
    }
    // Reached when no cell has the name. FAIL ends this method but not the calling test, which
    // goes on with its next step.
    FAIL() << "no cell " << name;
  }
  void Click(const std::string& path) {
    probe.Click(path);
    Host().RunFrames(1);
  }

  // The dialogs' messages in turn, each closed with OK.
  Names DismissDialogs() {
    Names messages;
    // The limit of ten keeps the test from looping forever if OK fails to close a dialog.
    while (probe.Exists("Dialogs/Panel") && messages.size() < 10) {
      messages.push_back(probe.TextOf("Dialogs/Panel/Box/Message"));
      Click("Dialogs/Panel/Box/Ok");
    }
    return messages;
  }

  stavo::testing::UiProbe probe{Host()};
};

TEST_F(DebugSceneTest, BuiltClosedTheMenuShowsNothingAndTheSceneOpensItAtTheSlotTreesRoot) {
  // Build() places the menu without opening it. The builder in the registry, used by LoadScene(),
  // opens it too.
  QADEDebugScene::Build(GetEngine());
  Host().RunFrames(1);
  for (const char* part : {"Layout", "Selections", "Version", "Toolbar/Back", "Toolbar/Settings", "Toasts/Panel"}) {
    EXPECT_FALSE(probe.Exists(part)) << part;
  }
  // The first menu has to go before the scene is loaded, or two menus would answer to the same
  // paths.
  GetEngine().Destroy(probe.Get(std::string(QADEDebugScene::SceneName)));
  Host().RunFrames(1);

  LoadScene();
  EXPECT_EQ(CellNames(), kRoot);
  EXPECT_EQ(probe.TextOf("Version/EngineVersion"), "QADE 13.0.0 Built with Stavo 1.0.0");
  EXPECT_EQ(probe.TextOf("Version/PlayerId"), "N/A");
  Click("Toolbar/Back");
  EXPECT_FALSE(probe.Exists("Selections"));
  EXPECT_FALSE(probe.Exists("Layout"));
}

TEST_F(DebugSceneTest, ATesterWalksTheTreeToAPanelAndBack) {
  LoadScene();
  Tap("Full screen");
  Tap("Interstitials");
  EXPECT_EQ(probe.TextOf("Toolbar/Title"), "Full screen/Interstitials");
  EXPECT_EQ(CellNames(), Names{"Level end"});
  Tap("Level end");
  EXPECT_TRUE(probe.Exists("InterstitialAd"));
  EXPECT_FALSE(probe.Exists("Selections"));
  // Three steps back: from the panel to the Interstitials list, then to the Full screen list, then
  // to the root.
  Click("Toolbar/Back");
  Click("Toolbar/Back");
  Click("Toolbar/Back");
  EXPECT_EQ(CellNames(), kRoot);
  Tap("Banner");
  EXPECT_EQ(CellNames(), Names{"Bottom banner"});
}

TEST_F(DebugSceneTest, TheToolbarOpensThePagesAndBackClosesThemFirst) {
  // The answer is set before the scene loads so that it is ready when the privacy page asks. Its
  // first two values differ, so swapped rows would be noticed.
  sdk_->Answer("getPrivacyPolicy", std::string(R"({"gdprConsent":false,"isSubjectToGDPR":true,"ccpaConsent":true})"));
  LoadScene();
  Click("PageButtons/Privacy");
  EXPECT_EQ(probe.TextOf("PrivacyData/SubjectToGDPRRow/SubjectToGDPR"), "True");
  EXPECT_EQ(probe.TextOf("PrivacyData/GDPRConsentRow/GDPRConsent"), "False");
  Click("PrivacyData/Ready to collect consent");
  EXPECT_EQ(probe.TextOf("Toasts/Panel/Message"), "Signalled the CMP to collect consent");
  Click("PrivacyData/Close");
  EXPECT_FALSE(probe.Exists("PrivacyData"));

  Click("PageButtons/Networks");
  EXPECT_TRUE(probe.Exists("AdNetworks"));
  Click("Toolbar/Back");
  EXPECT_FALSE(probe.Exists("AdNetworks"));

  Click("PageButtons/Impressions");
  EXPECT_TRUE(probe.Exists("ImpressionData"));
  EXPECT_FALSE(probe.Exists("Version"));
  Click("ImpressionData/Close");
  EXPECT_TRUE(probe.Exists("Version"));

  Click("Toolbar/Settings");
  EXPECT_TRUE(probe.Exists("SettingsPage"));
  Click("Toolbar/Back");
  EXPECT_FALSE(probe.Exists("SettingsPage"));
  // The toolbar's Back was used twice with a page open. The list is still at the root, so it
  // closed the page and left the menu's position alone.
  EXPECT_EQ(CellNames(), kRoot);
}

TEST_F(DebugSceneTest, ThePauseButtonPausesAndResumesTheRunnerShowingWhatItDoesNext) {
  LoadScene();
  // Reads the sprite anew at each call, as the button changes it with every click.
  const auto picture = [this] { return probe.Get("Toolbar/Pause").GetComponent<stavo::Image>()->sprite(); };
  ASSERT_FALSE(facade_->IsPaused());
  Click("Toolbar/Pause");
  EXPECT_TRUE(facade_->IsPaused());
  EXPECT_EQ(picture(), stavo::Sprites::Load("pause"));
  Click("Toolbar/Pause");
  EXPECT_FALSE(facade_->IsPaused());
  EXPECT_EQ(picture(), stavo::Sprites::Load("play"));
}

TEST_F(DebugSceneTest, ACustomSlotTypedIntoTheFormIsListed) {
  LoadScene();
  Tap("Custom");
  Tap("Add new custom Ad slot");
  // The kind decides which panel the new slot opens. This one leads to the RewardedAd panel at the
  // end of the test.
  probe.Type("CustomAdSlot/KindRow/Kind", "RWD");
  probe.Type("CustomAdSlot/NameRow/Name", "my_video");
  Click("CustomAdSlot/Add");
  EXPECT_FALSE(probe.Exists("CustomAdSlot"));
  EXPECT_EQ(CellNames(), (Names{"Add new custom Ad slot", "my_video"}));
  Tap("my_video");
  EXPECT_TRUE(probe.Exists("RewardedAd"));
}

TEST_F(DebugSceneTest, ALeafOpensTheRealPanelOfItsKindWhichDrivesTheSlotThroughTheFacade) {
  LoadScene();
  Tap("Rewarded");
  Tap("Coins video");
  // The cell is labelled with a readable name, while the panel works with the slot name stored
  // behind it in the tree.
  EXPECT_EQ(probe.TextOf("RewardedAd/SlotName"), "plovix_rewarded_coins");
  EXPECT_TRUE(facade_->IsRewardedAdExists("plovix_rewarded_coins")) << "the panel creates its ad when opened";
  Click("RewardedAd/Buttons0/Precache");
  // The load takes real time to finish, so the test steps until the facade reports the ad as
  // available.
  EXPECT_TRUE(StepInRealTime([this] { return facade_->IsRewardedAdAvailable("plovix_rewarded_coins"); }));
  // The load is reported in a dialog over the whole menu until OK.
  const Names loaded = DismissDialogs();
  ASSERT_EQ(loaded.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves the ad's details open.
  EXPECT_EQ(loaded[0].rfind("Ad Loaded.  loadedAdDetails ", 0), 0u);
  Click("Toolbar/Back");
  EXPECT_FALSE(probe.Exists("RewardedAd"));
  EXPECT_FALSE(facade_->IsRewardedAdExists("plovix_rewarded_coins")) << "closing the panel destroys its ad";

  Click("Toolbar/Back");
  Tap("Banner");
  Tap("Bottom banner");
  EXPECT_TRUE(facade_->IsBannerAdExists("plovix_banner_bottom"));
  // Show is clicked without Precache, so the load happens on the way and two dialogs follow: first
  // loaded, then displayed.
  Click("BannerAd/CreateRow/Show");
  const Names shown = DismissDialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rfind("Ad Loaded.  loadedAdDetails ", 0), 0u);
  EXPECT_EQ(shown[1], "Ad displayed.");
  Click("BannerAd/CreateRow/Dispose");
  EXPECT_FALSE(facade_->IsBannerAdExists("plovix_banner_bottom"));
}

TEST_F(DebugSceneTest, TheSettingsPageWakesWithTheSceneAndSetsTheFacadesExperimentationSwitch) {
  struct Case {
    std::optional<int> stored;
    bool experimentation;
  };
  // With nothing stored the switch comes out on, and a stored 0 or 1 decides otherwise. The case
  // without a value must come first, because the later ones leave theirs in storage.
  for (const Case c : {Case{std::nullopt, true}, Case{0, false}, Case{1, true}}) {
    if (c.stored) stavo::Valstash::SetInt(QADEUISettingsManager::IsImplementationExperimentationEnabledKey, *c.stored);
    // The facade starts each round with the opposite value, so the match below can only come from
    // the settings page applying the stored one.
    facade_->SetImplementationExperimentationEnabled(!c.experimentation);
    const auto menu = QADEDebugScene::Build(GetEngine());
    EXPECT_EQ(facade_->IsImplementationExperimentationEnabled(), c.experimentation) << c.stored.value_or(-1);
    // The whole tree is destroyed from its root, so the next round builds its page afresh and
    // reads the storage again.
    GetEngine().Destroy(menu->GetSceneObject().GetTransform().Root().GetSceneObject());
    Host().RunFrames(1);
  }
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
