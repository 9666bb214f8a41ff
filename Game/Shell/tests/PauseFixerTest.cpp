/*
 * Checks that the pause fixer turns app pauses and full-screen ads into one pause state and
 * reports only its changes. The fixture listens to the fixer's static event and records each value
 * raised, while tests make the fixer on a headless host and feed it pauses and interstitial calls.
 * One test also follows the state into the analytics scene component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/PauseFixer/PauseFixer.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"

namespace Plovix::Shell {
namespace {

class PauseFixerTest : public ::testing::Test {
 protected:
  PauseFixerTest() {
    // The event is static and the handler captures this fixture, so the destructor must
    // unsubscribe or a later raise would call into a destroyed object.
    subscription_ = PauseFixer::OnAppPause().Subscribe([this](bool paused) { raised_.push_back(paused); });
  }
  ~PauseFixerTest() override { PauseFixer::OnAppPause().Unsubscribe(subscription_); }

  stavo::Ref<PauseFixer> MakeFixer() {
    return host_.GetEngine().CreateObject(std::string(PauseFixer::ObjectName))->AddComponent<PauseFixer>();
  }

  // Pause changes reach the scene at the next frame.
  void Pause(bool paused) {
    host_.InjectPause(paused);
    host_.Step();
  }

  stavo::testing::TemporaryFolder folder_;
  // Declared after the folder, because its configuration needs the folder's path; it is also
  // destroyed before the folder.
  stavo::HeadlessHost host_{stavo::testing::TestConfig(folder_.Path())};
  std::vector<bool> raised_;
  sys::SubscriptionId subscription_ = 0;
};

TEST_F(PauseFixerTest, ExistsOnceMade) {
  // Holds only if no fixer from an earlier test is still registered.
  EXPECT_FALSE(PauseFixer::isInitialized());
  stavo::Ref<PauseFixer> fixer = MakeFixer();
  EXPECT_TRUE(PauseFixer::isInitialized());
  EXPECT_EQ(PauseFixer::instance(), fixer);
}

TEST_F(PauseFixerTest, RaisesOnlyChangesOfThePauseState) {
  MakeFixer();
  host_.Step();
  Pause(true);
  Pause(true);
  Pause(false);
  // The repeated pause adds nothing, and neither does the first frame with its unpaused state.
  EXPECT_EQ(raised_, (std::vector<bool>{true, false}));
}

TEST_F(PauseFixerTest, InterstitialCountsAsAPauseShared) {
  stavo::Ref<PauseFixer> fixer = MakeFixer();
  host_.Step();
  fixer->HandleInterstitialDisplayed();
  Pause(true);
  fixer->HandleInterstitialDisplayed();
  fixer->HandleInterstitialDismissed();
  fixer->HandleInterstitialDismissed();
  // The first display raises true; the app pause and the second display find the state already
  // paused. The first dismissal raises false and the second changes nothing.
  EXPECT_EQ(raised_, (std::vector<bool>{true, false}));
}

TEST_F(PauseFixerTest, InterstitialReachesTheAnalyticsSceneComponentOnlyAsAChange) {
  using TovelGames::Framework::Services::Analytics::SDK::Adapters::SceneAdapter;
  stavo::Ref<PauseFixer> fixer = MakeFixer();
  fixer->HandleInterstitialDisplayed();  // no scene component yet: nothing to tell
  std::vector<bool> seen;
  host_.GetEngine()
      .CreateObject(std::string(SceneAdapter::ObjectName))
      ->AddComponent<SceneAdapter>()
      ->AddListeners([&seen](bool paused) { seen.push_back(paused); }, [] {});
  fixer->HandleInterstitialDismissed();
  fixer->HandleInterstitialDismissed();
  fixer->HandleInterstitialDisplayed();
  // The display before the component existed still set the state, so the first dismissal is a
  // change and gives false. The second dismissal is dropped, and the new display gives true.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Plovix::Shell
