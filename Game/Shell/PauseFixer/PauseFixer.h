#pragma once
// Relays the app's pause state to OnAppPause, and can present an interstitial ad's display as a pause.
// The menu and game scenes make it on an object named "Pause Fixer" when none exists. Main thread only.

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

  bool isPaused_ = false;
};

}  // namespace Plovix::Shell
