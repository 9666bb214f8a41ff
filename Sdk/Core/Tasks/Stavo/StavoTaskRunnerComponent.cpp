/*
 * Keeps one hidden scene object to host engine routines, creating it on demand and destroying it
 * on Cleanup.
 */
#include "Sdk/Core/Tasks/Stavo/StavoTaskRunnerComponent.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/HideFlags.h"
#include "Engine/Scene/SceneObject.h"

namespace Qalvi::Core::Tasks {

stavo::Ref<StavoTaskRunnerComponent> StavoTaskRunnerComponent::instance;

StavoTaskRunnerComponent& StavoTaskRunnerComponent::GetOrCreateInstance() {
  if (instance) return *instance;
  stavo::Engine& engine = stavo::Engine::Current();
  stavo::Ref<stavo::SceneObject> object = engine.CreateObject(std::string(kObjectName));
  // Surviving scene loads is requested just while the application is playing.
  if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*object);
  object->SetHideFlags(stavo::HideFlags::HideAndDontSave);
  instance = object->AddComponent<StavoTaskRunnerComponent>();
  return *instance;
}

void StavoTaskRunnerComponent::Cleanup() {
  if (StavoTaskRunnerComponent* runner = instance.Get()) {
    stavo::Engine::Current().DestroyImmediate(runner->GetSceneObject());
  }
  // Cleared whether or not a runner was found, so the next GetOrCreateInstance builds a new one.
  instance = nullptr;
}

}  // namespace Qalvi::Core::Tasks
