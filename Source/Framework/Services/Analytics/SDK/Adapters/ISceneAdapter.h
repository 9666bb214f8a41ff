#pragma once
// The scene hook of the SDK: pause and quit callbacks, and a host for per-frame routines.

#include <functional>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

class ISceneAdapter {
 public:
  using PauseCallback = std::function<void(bool paused)>;
  using QuitCallback = std::function<void()>;

  virtual ~ISceneAdapter() = default;

  virtual void AddListeners(PauseCallback onPause, QuitCallback onApplicationQuit) = 0;
  virtual void RemoveListeners() = 0;
  // Starts a routine stepped once per frame; main thread.
  virtual stavo::RoutineHandle AttachCoroutine(stavo::Routine routine) = 0;
  // Stops it; nothing for a routine that has ended.
  virtual void DetachCoroutine(const stavo::RoutineHandle& routine) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
