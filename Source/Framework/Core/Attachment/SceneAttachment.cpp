/*
 * Static calls look up the current host and act on its routines and listener lists. While enabled,
 * the host is subscribed to AppLifeCycleManager's pause event and passes each change on to its
 * pause listeners; update listeners are called from the host's own Update. The lists belong to the
 * host instance, so a newly made host starts with empty ones.
 */
#include "Source/Framework/Core/Attachment/SceneAttachment.h"

#include <exception>
#include <string>
#include <vector>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Attachment/PersistentHost.h"
#include "Source/Framework/Core/Callbacks/CallbackList.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"

namespace TovelGames::Framework::Core {
namespace {

// Construction stores only the name, so no engine is needed during static initialisation. The host
// keeps a view of that name, which is valid because ObjectName has static storage.
TovelGames::Framework::Core::PersistentHost<SceneAttachment> gHost{SceneAttachment::ObjectName};

}  // namespace

Logging::Logger& SceneAttachment::logger() {
  static Logging::Logger& logger = Logging::Logger::Factory::Create<SceneAttachment>();
  return logger;
}

stavo::Ref<SceneAttachment> SceneAttachment::GetInstance() { return gHost.Get(); }

stavo::RoutineHandle SceneAttachment::AttachCoroutine(stavo::Routine routine) {
  return GetInstance()->StartRoutine(std::move(routine));
}

// This too goes through GetInstance, so stopping a routine after the host was destroyed makes a
// new host that does not run it.
void SceneAttachment::KillCoroutine(const stavo::RoutineHandle& routine) { GetInstance()->StopRoutine(routine); }

void SceneAttachment::KillAllCoroutines() { GetInstance()->StopAllRoutines(); }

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

SceneAttachment::~SceneAttachment() { StopListeningToPause(); }

void SceneAttachment::OnEnable() {
  logger().Debug("Registering new AppLifeCycleManager events.");
  pauseEvent_ = &AppLifeCycleManager::Instance().OnPauseStateChanged();
  // The handler captures this, so the subscription must end before the component does; OnDisable
  // and the destructor both see to that.
  pauseSubscription_ = pauseEvent_->Subscribe(
      [this](LifeCycleEventSender, const PauseStateChangeEventArgs& args) { OnPauseStateChanged(args); });
}

void SceneAttachment::OnDisable() {
  logger().Debug("Unregistering new AppLifeCycleManager events.");
  StopListeningToPause();
}

// Clearing pauseEvent_ makes a second call do nothing, so OnDisable followed by the destructor
// unsubscribes once.
void SceneAttachment::StopListeningToPause() {
  if (pauseEvent_ != nullptr) pauseEvent_->Unsubscribe(pauseSubscription_);
  pauseEvent_ = nullptr;
}

void SceneAttachment::OnPauseStateChanged(const PauseStateChangeEventArgs& args) {
  logger().Debug("AppLifeCycleManager OnPauseStateChanged invoked: {0}.", args.IsPaused);
  // One listener's failure must not keep the change from the others.
  const std::vector<PauseListener> snapshot = pauseListeners_;
  // Walking a copy lets a listener add or remove listeners during the call without invalidating
  // the loop. One removed midway is still called for this change, and one added midway first hears
  // the next.
  for (const PauseListener& listener : snapshot) {
    try {
      listener(args.IsPaused);
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      logger().Error("A pause listener throws an exception: " + sys::ExceptionMessage(error), error);
    }
  }
}

void SceneAttachment::Update() {
  if (!updateListeners_.empty()) CallEach(updateListeners_);
}

}  // namespace TovelGames::Framework::Core
