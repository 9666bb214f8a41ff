#pragma once
// A component alone on its own object, made on first use and made again once the engine destroyed it
// (or is destroying it); kept across scene loads while the application plays. Main thread.

#include <string>
#include <string_view>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace TovelGames::Framework::Core {

template <class T>
class PersistentHost {
 public:
  explicit PersistentHost(std::string_view objectName) : objectName_(objectName) {}

  stavo::Ref<T> Get() {
    if (instance_ && !instance_->IsPendingDestroy()) return instance_;
    stavo::Engine& engine = stavo::Engine::Current();
    engine.Destroy(container_);
    container_ = engine.CreateObject(std::string(objectName_));
    if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*container_);
    instance_ = container_->template AddComponent<T>();
    return instance_;
  }

 private:
  std::string_view objectName_;
  // Handles from an engine that has ended read as gone.
  stavo::Ref<T> instance_;
  stavo::Ref<stavo::SceneObject> container_;
};

}  // namespace TovelGames::Framework::Core
