// The debug scene places the menu over the slot tree asset with every control wired: a tester
// browses it, opens the pages from the toolbar and adds a custom slot by tapping and typing alone,
// against the facade started over the native ad SDK stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/SceneRegistry.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/ScreenRect.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using Names = std::vector<std::string>;

const Names kRoot{"Banner", "Full screen", "Rewarded", "Dynamic ad placement", "Custom content", "Custom"};

class DebugSceneTest : public StartedFacadeTest {
 protected:
  // The scene as the registry builds it.
  void LoadScene() {
    stavo::SceneRegistry scenes;
    QADEDebugScene::Register(scenes);
    (*scenes.Find(QADEDebugScene::SceneName))(GetEngine());
    Host().RunFrames(2);
  }

  std::vector<stavo::Ref<QADECell>> Cells() const {
    std::vector<stavo::Ref<QADECell>> cells;
    for (auto* child : probe.Get("Selections/Content", true).GetTransform().Children()) {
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
      probe.TapAt((rect.min + rect.max) * 0.5f);
      Host().RunFrames(1);
      return;
    }
    FAIL() << "no cell " << name;
  }
  void Click(const std::string& path) {
    probe.Click(path);
    Host().RunFrames(1);
  }

  stavo::testing::UiProbe probe{Host()};
};

TEST_F(DebugSceneTest, BuiltClosedTheMenuShowsNothingAndTheSceneOpensItAtTheSlotTreesRoot) {
  QADEDebugScene::Build(GetEngine());
  Host().RunFrames(1);
  for (const char* part : {"Layout", "Selections", "Version", "Toolbar/Back", "Toolbar/Settings", "Toasts/Panel"}) {
    EXPECT_FALSE(probe.Exists(part)) << part;
  }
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
  Click("Toolbar/Back");
  Click("Toolbar/Back");
  Click("Toolbar/Back");
  EXPECT_EQ(CellNames(), kRoot);
  Tap("Banner");
  EXPECT_EQ(CellNames(), Names{"Bottom banner"});
}

TEST_F(DebugSceneTest, TheToolbarOpensThePagesAndBackClosesThemFirst) {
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
  EXPECT_EQ(CellNames(), kRoot);
}

TEST_F(DebugSceneTest, ACustomSlotTypedIntoTheFormIsListed) {
  LoadScene();
  Tap("Custom");
  Tap("Add new custom Ad slot");
  probe.Type("CustomAdSlot/KindRow/Kind", "RWD");
  probe.Type("CustomAdSlot/NameRow/Name", "my_video");
  Click("CustomAdSlot/Add");
  EXPECT_FALSE(probe.Exists("CustomAdSlot"));
  EXPECT_EQ(CellNames(), (Names{"Add new custom Ad slot", "my_video"}));
  Tap("my_video");
  EXPECT_TRUE(probe.Exists("RewardedAd"));
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
