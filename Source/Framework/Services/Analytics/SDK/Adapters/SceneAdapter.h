#pragma once
// The SDK's scene component (on "_tovel_analytics"): survives scene loads, relays pause and quit to
// its callbacks when set, and hosts the routines of the legacy upload and buffers.

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/ISceneAdapter.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

class SceneAdapter final : public stavo::Component, public ISceneAdapter {
 public:
  static constexpr std::string_view ObjectName = "_tovel_analytics";
  // The message that delivers a pause state (a bool) as if the engine had paused or resumed the app.
  static constexpr std::string_view PauseMessage = "OnApplicationPause";

  void AddListeners(PauseCallback onPause, QuitCallback onApplicationQuit) override;
  void RemoveListeners() override;
  stavo::RoutineHandle AttachCoroutine(stavo::Routine routine) override;
  void DetachCoroutine(const stavo::RoutineHandle& routine) override;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static Core::Logging::Logger& logger();

  PauseCallback onPause_;
  QuitCallback onQuit_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
