#pragma once
// Hosts the platform script on its own persistent scene object. Every query waits for the script to
// have started. Main thread.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/IAppTrackingTransparencyScript.h"

namespace TovelGames::Framework::Services::CoreCompliance {

// Adds the platform's script to the host object.
using AppTrackingScriptFactory = std::function<stavo::Ref<IAppTrackingTransparencyScript>(stavo::SceneObject& host)>;

class AppTrackingTransparencyController {
 public:
  // The script of this platform, the empty one.
  static AppTrackingScriptFactory PlatformScript();

  explicit AppTrackingTransparencyController(AppTrackingScriptFactory scriptFactory = PlatformScript());
  AppTrackingTransparencyController(const AppTrackingTransparencyController&) = delete;
  AppTrackingTransparencyController& operator=(const AppTrackingTransparencyController&) = delete;

  // Once only: a second call neither makes a second object nor keeps its callback.
  void Init(std::function<void()> callback);

  // Each throws sys::InvalidOperationException until the script has reported initialised.
  bool IsSupported() const;
  AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const;
  void RequestTrackingAuthorization(TrackingAuthorizationCallback callback);
  void OpenTrackingPreferences();

  void Destroy();

 private:
  IAppTrackingTransparencyScript& InitializedScript() const;

  AppTrackingScriptFactory scriptFactory_;
  stavo::Ref<IAppTrackingTransparencyScript> script_;
  stavo::Ref<stavo::SceneObject> host_;
  bool hasScript_ = false;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
