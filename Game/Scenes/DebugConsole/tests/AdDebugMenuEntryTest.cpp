// The console's line opens the ad engine's debug menu over the scene; the menu is there, closed,
// from the frame the game makes the facade, and stays across scene loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Game/Scenes/DebugConsole/AdDebugMenuEntry.h"
#include "Game/Scenes/DebugConsole/DebugConsole.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::DebugMenu::QADEUIManager;

constexpr const char* kOtherScene = "Other";

class AdDebugMenuEntryTest : public stavo::testing::EngineTest {
 protected:
  // What the line starts a facade over, as the application registers it.
  stavo::testing::InstalledNativeAdSdk sdk_;

  AdDebugMenuEntryTest() {
    Qalvi::QADE::NativeInterface::Reset();
    stavo::EngineConfig config = Config();
    config.scenes.Register(kOtherScene, [](stavo::Engine& engine) { engine.CreateObject("Other"); });
    StartHost(std::move(config));
    console = DebugConsole::Create();
    AddAdDebugMenu(*console, "app-1");
    Host().Step();
  }
  ~AdDebugMenuEntryTest() override {
    // The facade is the process's: the next test starts without one.
    if (const auto facade = Qalvi::QADE::QADEManager::Instance()) facade->Dispose();
    Qalvi::QADE::testing::ForgetAdEngineRun();
  }

  stavo::Ref<QADEUIManager> Menu() { return GetEngine().FindObjectOfType<QADEUIManager>(); }

  void RunTheLine() {
    console->Show();
    Host().Step();
    // The row's name holds a slash, which a probe path would split.
    const auto row = GetEngine().Find("Ads/Ad engine debug menu");
    ASSERT_TRUE(row);
    for (stavo::Transform* child : row->GetTransform().Children()) {
      if (child->GetSceneObject().Name() != "Run") continue;
      const auto rect = stavo::ScreenRectOf(*child->GetSceneObject().GetComponent<stavo::RectTransform>());
      Probe().TapAt((rect.min + rect.max) * 0.5f);
    }
    Host().RunFrames(2);
  }

  // Made for the host of the moment: the fixture starts its own after the default one.
  stavo::testing::UiProbe Probe() { return stavo::testing::UiProbe(Host()); }

  // Runs the line where the game has started no facade, and answers whether the facade the menu then
  // drives has started over the ad SDK.
  bool TheLineStartsTheFacade() {
    RunTheLine();
    EXPECT_TRUE(Menu());
    EXPECT_TRUE(Probe().Exists("Selections"));
    EXPECT_FALSE(console->isShown());
    const auto facade = Qalvi::QADE::QADEManager::Instance();
    if (!facade) return false;
    return stavo::testing::StepInRealTime(Host(), [&facade] { return facade->IsInitialized(); }) &&
           facade->GetAppId() == "app-1";
  }

  stavo::Ref<DebugConsole> console;
};

TEST_F(AdDebugMenuEntryTest, TheMenuIsBuiltClosedOnceTheFacadeExistsAndTheLineOpensItOverTheNextScene) {
  Host().RunFrames(2);
  EXPECT_FALSE(Menu()) << "no facade yet";
  Qalvi::QADE::QADEManager::Create();
  Host().Step();
  ASSERT_TRUE(Menu());
  EXPECT_FALSE(Probe().Exists("Selections"));

  stavo::SceneManager::LoadScene(kOtherScene);
  Host().RunFrames(2);
  ASSERT_TRUE(GetEngine().Find("Other"));
  ASSERT_TRUE(Menu());
  EXPECT_EQ(GetEngine().FindObjectsOfType<QADEUIManager>().size(), 1u);

  RunTheLine();
  EXPECT_FALSE(console->isShown());
  EXPECT_TRUE(Probe().Exists("Selections"));
  EXPECT_EQ(Menu()->Depth(), std::vector<std::string>{"ad_slots"});
  const std::size_t cells = Probe().Get("Selections/Content").GetTransform().Children().size();
  EXPECT_GT(cells, 0u);
  RunTheLine();  // the menu already open
  EXPECT_EQ(Probe().Get("Selections/Content").GetTransform().Children().size(), cells);
}

TEST_F(AdDebugMenuEntryTest, WithoutAFacadeTheLineStartsOneOverTheAdSdkAndOpensTheMenu) {
  EXPECT_TRUE(TheLineStartsTheFacade());
}

TEST_F(AdDebugMenuEntryTest, AFacadeTheGameNeverAskedToStartIsStartedByTheLine) {
  Qalvi::QADE::QADEManager::Create();
  EXPECT_TRUE(TheLineStartsTheFacade());
}

}  // namespace
}  // namespace Plovix::Scenes
