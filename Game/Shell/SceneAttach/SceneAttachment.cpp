/*
 * Gives code without a scene object a place to run routines and receive update and pause calls, by
 * forwarding static functions to one host component. The listener lists are members of that host,
 * so a host made anew starts with empty lists and listeners must be added again. Update and
 * OnApplicationPause pass the engine's calls on to the lists.
 */
#include "Game/Shell/SceneAttach/SceneAttachment.h"

#include <string>
#include <utility>

#include "Source/Framework/Core/Attachment/PersistentHost.h"
#include "Source/Framework/Core/Callbacks/CallbackList.h"

namespace Assets::Scripts::Framework::SceneAttach {
namespace {

// Handles from an engine that has ended read as gone.
TovelGames::Framework::Core::PersistentHost<SceneAttachment> gHost{SceneAttachment::OBJECT_NAME};

using TovelGames::Framework::Core::AddUnlisted;
using TovelGames::Framework::Core::CallEach;

}  // namespace

stavo::Ref<SceneAttachment> SceneAttachment::GetInstance() { return gHost.Get(); }

stavo::RoutineHandle SceneAttachment::AttachCoroutine(stavo::Routine routine) {
  return GetInstance()->StartRoutine(std::move(routine));
}

void SceneAttachment::KillCoroutine(const stavo::RoutineHandle& routine) { GetInstance()->StopRoutine(routine); }

void SceneAttachment::AddPauseListener(const PauseListener& callback) {
  AddUnlisted(GetInstance()->pauseListeners_, callback);
}

void SceneAttachment::RemovePauseListener(const PauseListener& callback) {
  // Removing a callback that is not listed changes nothing, though the call may still make the
  // host.
  std::erase(GetInstance()->pauseListeners_, callback);
}

void SceneAttachment::AddUpdateListener(const UpdateListener& callback) {
  AddUnlisted(GetInstance()->updateListeners_, callback);
}

void SceneAttachment::RemoveUpdateListener(const UpdateListener& callback) {
  std::erase(GetInstance()->updateListeners_, callback);
}

void SceneAttachment::Update() {
  if (!updateListeners_.empty()) CallEach(updateListeners_);
}

void SceneAttachment::OnApplicationPause(bool paused) {
  if (!pauseListeners_.empty()) CallEach(pauseListeners_, paused);
}

}  // namespace Assets::Scripts::Framework::SceneAttach
