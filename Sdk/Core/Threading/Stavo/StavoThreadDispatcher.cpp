/*
 * Creates the engine object whose component does the per-frame work, then acts mostly through the
 * queue shared with that component. Invoke forwards to the queue, and timers receive it together
 * with the component's handle. Dispose closes the dispatcher first, then tears the object down
 * directly on the main thread or through the queue from elsewhere.
 */
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"

#include <exception>
#include <string>
#include <utility>

#include "Base/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/HideFlags.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Threading/Stavo/StavoTimer.h"

// The task utilities reach this dispatcher only by name; the library's link options keep it in every
// program through this symbol.
extern "C" void QalviStavoThreadDispatcherRegistration() {}

namespace Qalvi::Core::StavoUtil {

namespace {

const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterType<StavoThreadDispatcher, Threading::ThreadDispatcherBase>(
      std::string(StavoThreadDispatcher::kTypeName));
});

}  // namespace

StavoThreadDispatcher::StavoThreadDispatcher() {
  stavo::Engine& engine = stavo::Engine::Current();
  object_ = engine.CreateObject(std::string(kObjectName));
  if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*object_);
  object_->SetHideFlags(stavo::HideFlags::HideAndDontSave);
  script_ = object_->AddComponent<StavoThreadDispatcherScript>();
  script_->SetHeartBeat(heartBeat_);
  // Records the constructing thread's id, against which the queue later decides between running
  // inline and queueing.
  script_->SetIsStavoThread(true);
  queue_ = script_->Queue();
}

StavoThreadDispatcher::~StavoThreadDispatcher() {
  // After an explicit Dispose this call returns at once on the flag. Errors are caught here
  // because an exception leaving a destructor ends the program.
  try {
    Dispose(true);
  } catch (...) {
    // The engine refuses destruction while it constructs a component; the object then stays.
    QLogger::Log<StavoThreadDispatcher>::Error(std::current_exception(), "Could not destroy the dispatcher object.");
  }
}

void StavoThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  queue_->Invoke(std::move(action));
}

std::shared_ptr<Threading::ITimer> StavoThreadDispatcher::StartTimer(sys::TimeSpan delay, Action action) {
  if (!CheckNotDisposed()) return nullptr;
  // The timer gets the queue and not this dispatcher, so its later operations depend on whether
  // the component is destroyed, not on the disposed flag.
  return std::make_shared<StavoTimer>(script_, queue_, delay, std::move(action));
}

std::shared_ptr<Threading::IHeartBeat> StavoThreadDispatcher::GenerateHeartBeat() {
  if (!CheckNotDisposed()) return nullptr;
  return heartBeat_;
}

void StavoThreadDispatcher::Dispose(bool disposing) {
  if (IsDisposed()) return;
  // Set before the teardown so that new Invoke calls are refused; the teardown therefore goes to
  // queue_ directly, as this class's own Invoke would now reject it.
  MarkDisposed();
  if (!disposing) return;
  if (queue_->IsStavoThread()) {
    DestroyObject(object_, script_, true);
  } else {
    // The component destroys its own object in its next drain, so not immediately.
    queue_->Invoke([object = object_, script = script_] { DestroyObject(object, script, false); });
  }
}

void StavoThreadDispatcher::DestroyObject(const stavo::Ref<stavo::SceneObject>& object,
                                          const stavo::Ref<StavoThreadDispatcherScript>& script, bool immediately) {
  if (StavoThreadDispatcherScript* alive = script.Get()) alive->StopAllRoutines();
  // Engine::Current is reached only while an engine exists, so a dispatcher released after the
  // engine has nothing left to destroy.
  if (!object || !stavo::Engine::Exists()) return;
  stavo::Engine& engine = stavo::Engine::Current();
  immediately ? engine.DestroyImmediate(object) : engine.Destroy(object);
}

}  // namespace Qalvi::Core::StavoUtil
