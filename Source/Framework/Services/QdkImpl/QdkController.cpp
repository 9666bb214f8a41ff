/*
 * Passes the engine's frame, pause, focus and quit callbacks on to the SDK's lifecycle producer.
 * Every callback except Awake goes through ToProducer, which looks the producer up in the
 * container on each call and does nothing while either is absent.
 */
#include "Source/Framework/Services/QdkImpl/QdkController.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Sdk/Core/Lifecycle/IApplicationLifecycleProducer.h"
#include "Sdk/Core/QLogger/Log.h"

namespace TovelGames::Framework::Services::QdkImpl {

using Qalvi::Core::Util::IApplicationLifecycleProducer;

template <class Forward>
void QdkController::ToProducer(Forward&& forward) const {
  if (!_qdkInstance) return;
  if (const auto producer = _qdkInstance->Get<IApplicationLifecycleProducer>()) forward(*producer);
}

// Runs before SetQdk when the service creates the component, so the container is normally still
// empty here.
void QdkController::Awake() {
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
  if (!_qdkInstance) Qalvi::Core::QLogger::Log<QdkController>::Debug("QdkController awake.");
}

void QdkController::Update() {
  ToProducer([](IApplicationLifecycleProducer& producer) { producer.Update(stavo::Time::deltaTime()); });
}

void QdkController::OnApplicationPause(bool paused) {
  ToProducer([paused](IApplicationLifecycleProducer& producer) { producer.Pause(paused); });
}

// Pause and focus events end in the same call, so the producer can be told twice in a row to
// pause.
void QdkController::OnApplicationFocus(bool focused) {
  ToProducer([focused](IApplicationLifecycleProducer& producer) { producer.Pause(!focused); });
}

void QdkController::OnApplicationQuit() {
  ToProducer([](IApplicationLifecycleProducer& producer) { producer.Stop(); });
}

// Destruction after a quit calls Stop a second time.
void QdkController::OnDestroy() {
  ToProducer([](IApplicationLifecycleProducer& producer) { producer.Stop(); });
}

}  // namespace TovelGames::Framework::Services::QdkImpl
