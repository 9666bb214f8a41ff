#pragma once
// The game's own persistent host "_SceneAttachment", separate from the framework's host of the same
// name: it runs frame routines, per-frame callbacks and pause callbacks for code without a scene
// object. Every operation goes through GetInstance, which makes the host on first use and again after
// the engine destroyed it. Main thread only.

#include <string_view>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Callbacks/SharedCallback.h"

namespace Assets::Scripts::Framework::SceneAttach {

class SceneAttachment final : public stavo::Component {
 public:
  static constexpr std::string_view OBJECT_NAME = "_SceneAttachment";

  // Keep the value that was added to remove it later: copies of it are the same callback.
  using PauseListener = TovelGames::Framework::Core::SharedCallback<void(bool paused)>;
  using UpdateListener = TovelGames::Framework::Core::SharedCallback<void()>;

  static stavo::Ref<SceneAttachment> GetInstance();

  static stavo::RoutineHandle AttachCoroutine(stavo::Routine routine);
  static void KillCoroutine(const stavo::RoutineHandle& routine);

  // A callback already listed is not added again.
  static void AddPauseListener(const PauseListener& callback);
  static void RemovePauseListener(const PauseListener& callback);
  static void AddUpdateListener(const UpdateListener& callback);
  static void RemoveUpdateListener(const UpdateListener& callback);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::vector<PauseListener> pauseListeners_;
  std::vector<UpdateListener> updateListeners_;
};

}  // namespace Assets::Scripts::Framework::SceneAttach
