/*
 * Connects the engine's scene callbacks to the SDK. Pause and quit reach a single pair of stored
 * callbacks, and routines run on this component, so they share its lifetime. Pause can come from
 * the engine or from a named message, and both end in OnApplicationPause.
 */
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"

#include <string>
#include <utility>

#include "Base/Invariant.h"
#include "Engine/Host/Engine.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

Core::Logging::Logger& SceneAdapter::logger() { return Core::Logging::Logger::Factory::Create<SceneAdapter>(); }

void SceneAdapter::Awake() {
  stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
  // Code that presents something else as the app's pause (an interstitial ad) delivers it by name.
  RegisterMessage(std::string(PauseMessage), [this](const sys::Object& value) {
    // A value that is not a bool is ignored.
    if (const bool* paused = value.As<bool>()) OnApplicationPause(*paused);
  });
}

// There is one slot for each callback, so a second call replaces the earlier pair.
void SceneAdapter::AddListeners(PauseCallback onPause, QuitCallback onApplicationQuit) {
  onPause_ = std::move(onPause);
  onQuit_ = std::move(onApplicationQuit);
  logger().Debug("Added listeners.");
}

// Pause and quit are still logged afterwards, but relayed to nobody until AddListeners runs again.
void SceneAdapter::RemoveListeners() {
  onPause_ = nullptr;
  onQuit_ = nullptr;
  logger().Debug("Removing listeners.");
}

stavo::RoutineHandle SceneAdapter::AttachCoroutine(stavo::Routine routine) { return StartRoutine(std::move(routine)); }

void SceneAdapter::DetachCoroutine(const stavo::RoutineHandle& routine) { StopRoutine(routine); }

void SceneAdapter::OnApplicationPause(bool paused) {
  logger().Debug("Pause Received: " + sys::ToInvariantString(paused));
  if (onPause_) onPause_(paused);
}

void SceneAdapter::OnApplicationQuit() {
  logger().Debug("Quit Received.");
  if (onQuit_) onQuit_();
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
