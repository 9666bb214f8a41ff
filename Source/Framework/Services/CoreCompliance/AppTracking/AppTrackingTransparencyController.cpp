/*
 * Creates a scene object, has a factory put the platform script on it and forwards queries to that
 * script. Init builds the pair, the script's own start then reports readiness, and only from that
 * point do queries pass InitializedScript. Destroy drops both and allows a new Init.
 */
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyController.h"

#include <memory>
#include <string>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyConsts.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/EmptyAppTrackingTransparencyScript.h"

namespace TovelGames::Framework::Services::CoreCompliance {

// Runs once per Init with the fresh host, so a test or another platform can supply a different
// script through the constructor.
AppTrackingScriptFactory AppTrackingTransparencyController::PlatformScript() {
  return [](stavo::SceneObject& host) -> stavo::Ref<IAppTrackingTransparencyScript> {
    return host.AddComponent<EmptyAppTrackingTransparencyScript>();
  };
}

AppTrackingTransparencyController::AppTrackingTransparencyController(AppTrackingScriptFactory scriptFactory)
    : scriptFactory_(std::move(scriptFactory)) {}

void AppTrackingTransparencyController::Init(std::function<void()> callback) {
  if (hasScript_) return;
  stavo::Engine& engine = stavo::Engine::Current();
  host_ = engine.CreateObject(std::string(AppTrackingTransparencyConsts::ObjectName));
  if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*host_);
  script_ = scriptFactory_(*host_);
  hasScript_ = true;
  // The script reports from its first engine Start, after this call.
  script_->OnInitialized().SubscribeOnce([callback = std::move(callback)] {
    // An empty callback is accepted; the script still becomes ready and queries work.
    if (callback) callback();
  });
}

// The single gate for all queries. A missing script, before Init or after Destroy, and one that
// has not started yet raise the same exception.
IAppTrackingTransparencyScript& AppTrackingTransparencyController::InitializedScript() const {
  IAppTrackingTransparencyScript* script = script_.Get();
  if (script == nullptr || !script->IsInitialized()) {
    throw sys::InvalidOperationException(
        "Must initialize controller first using Init(callback) method. Wait for initialization callback to "
        "ensure the controller is ready");
  }
  return *script;
}

bool AppTrackingTransparencyController::IsSupported() const { return InitializedScript().IsSupported(); }

AppTrackingAuthorizationStatus AppTrackingTransparencyController::TrackingAuthorizationStatus() const {
  return InitializedScript().TrackingAuthorizationStatus();
}

void AppTrackingTransparencyController::RequestTrackingAuthorization(TrackingAuthorizationCallback callback) {
  InitializedScript().RequestTrackingAuthorization(std::move(callback));
}

void AppTrackingTransparencyController::OpenTrackingPreferences() { InitializedScript().OpenTrackingPreferences(); }

void AppTrackingTransparencyController::Destroy() {
  // Teardown may come after the engine is gone, and then there is no host left to destroy. The
  // references and the flag are cleared either way.
  if (stavo::Engine::Exists()) stavo::Engine::Current().Destroy(host_);
  host_ = {};
  script_ = {};
  hasScript_ = false;
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
