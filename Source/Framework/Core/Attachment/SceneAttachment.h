#pragma once
// The persistent host "_SceneAttachment" for code that has no scene object of its own: it runs that
// code's frame routines, relays the application's pause changes to plain callbacks and calls per-frame
// callbacks. Every operation goes through GetInstance, which makes the host on first use and again
// after the engine has destroyed it; routines and callbacks of a destroyed host are gone. Main thread.

#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/AppLifeCycle/LifeCycleEventArgs.h"
#include "Source/Framework/Core/Callbacks/SharedCallback.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

class SceneAttachment final : public stavo::Component {
 public:
  static constexpr std::string_view ObjectName = "_SceneAttachment";

  // Keep the value that was added to remove it later: copies of it are the same callback.
  using PauseListener = SharedCallback<void(bool paused)>;
  using UpdateListener = SharedCallback<void()>;

  ~SceneAttachment() override;

  static stavo::Ref<SceneAttachment> GetInstance();

  static stavo::RoutineHandle AttachCoroutine(stavo::Routine routine);
  // Nothing happens for a routine that has ended or runs elsewhere.
  static void KillCoroutine(const stavo::RoutineHandle& routine);
  static void KillAllCoroutines();

  // A callback already listed is not added again.
  static void AddPauseListener(const PauseListener& callback);
  static void RemovePauseListener(const PauseListener& callback);
  static void AddUpdateListener(const UpdateListener& callback);
  static void RemoveUpdateListener(const UpdateListener& callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static Logging::Logger& logger();
  void OnPauseStateChanged(const PauseStateChangeEventArgs& args);
  void StopListeningToPause();

  using PauseEvent = sys::Event<LifeCycleEventSender, const PauseStateChangeEventArgs&>;

  std::vector<PauseListener> pauseListeners_;
  std::vector<UpdateListener> updateListeners_;
  // Kept so that an engine ending without callbacks still unsubscribes, without asking the manager.
  PauseEvent* pauseEvent_ = nullptr;
  sys::SubscriptionId pauseSubscription_ = 0;
};

}  // namespace TovelGames::Framework::Core
