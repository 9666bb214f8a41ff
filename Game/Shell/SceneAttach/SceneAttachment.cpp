#include "Game/Shell/SceneAttach/SceneAttachment.h"

#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Core/Callbacks/CallbackList.h"

namespace Assets::Scripts::Framework::SceneAttach {
namespace {

// Handles from an engine that has ended read as gone.
stavo::Ref<SceneAttachment> gInstance;
stavo::Ref<stavo::SceneObject> gContainer;

using TovelGames::Framework::Core::AddUnlisted;
using TovelGames::Framework::Core::CallEach;

}  // namespace

stavo::Ref<SceneAttachment> SceneAttachment::GetInstance() {
  if (gInstance && !gInstance->IsPendingDestroy()) return gInstance;
  stavo::Engine& engine = stavo::Engine::Current();
  engine.Destroy(gContainer);
  gContainer = engine.CreateObject(std::string(OBJECT_NAME));
  if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*gContainer);
  gInstance = gContainer->AddComponent<SceneAttachment>();
  return gInstance;
}

stavo::RoutineHandle SceneAttachment::AttachCoroutine(stavo::Routine routine) {
  return GetInstance()->StartRoutine(std::move(routine));
}

void SceneAttachment::KillCoroutine(const stavo::RoutineHandle& routine) { GetInstance()->StopRoutine(routine); }

void SceneAttachment::AddPauseListener(const PauseListener& callback) {
  AddUnlisted(GetInstance()->pauseListeners_, callback);
}

void SceneAttachment::RemovePauseListener(const PauseListener& callback) {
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
