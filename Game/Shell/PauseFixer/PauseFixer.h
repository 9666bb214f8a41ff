#pragma once
// Relays the app's pause state to OnAppPause, and can present an interstitial ad's display as a pause,
// to OnAppPause and to the analytics SDK's scene component (found on first use, so its session sees the
// ad as time away). The menu and game scenes make it on an object named "Pause Fixer" when none exists.
// Main thread only.

#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Plovix::Shell {

class PauseFixer final : public stavo::Component {
 public:
  static constexpr std::string_view ObjectName = "Pause Fixer";

  // True for paused.
  static sys::Event<bool>& OnAppPause();
  // The live pause fixer; empty before one is made and after the engine destroyed it.
  static stavo::Ref<PauseFixer> instance();
  static bool isInitialized();

  // Both ignore their arguments: the ad's display only counts as a pause.
  void HandleInterstitialDisplayed();
  void HandleInterstitialDismissed();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetPaused(bool paused);
  void ForwardToAnalytics(bool paused);

  bool isPaused_ = false;
  stavo::Ref<stavo::Component> _gaSceneAdapter;
};

}  // namespace Plovix::Shell
