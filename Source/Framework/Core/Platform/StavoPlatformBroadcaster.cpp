/*
 * Connects the framework to the engine's callbacks through one named scene object. Initialize
 * finds or makes that object and its component; the dispatcher and task manager are handed in
 * through setters, and Update runs them in that order until OnDestroy lets them go. Pause, focus
 * and quit callbacks pass to whichever handlers are set, and the availability check leaves the
 * task list on pause and rejoins it on resume. Its results come back through a subscription that
 * ends in ReportAvailability and the current handler.
 */
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"

#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Core/AppLifeCycle/InternetAvailabilityCheckTaskRunnable.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"

namespace TovelGames::Framework::Core {
namespace {

constexpr std::string_view kCheckMethodName = "StartInternetAvailabilityCheck";

// A copy, so that a handler may replace itself while it runs.
template <class Handler, class... Args>
void Call(const Handler& handler, Args... args) {
  // An empty handler makes the condition false, so a notification nobody listens to is skipped.
  if (Handler running = handler) running(args...);
}

}  // namespace

StavoPlatformBroadcaster::StavoPlatformBroadcaster() { SetUpdatePriority(kUpdatePriority); }

StavoPlatformBroadcaster::~StavoPlatformBroadcaster() = default;

stavo::Ref<StavoPlatformBroadcaster> StavoPlatformBroadcaster::Initialize() {
  stavo::Engine& engine = stavo::Engine::Current();
  // The lookup by name comes first so that repeated calls reach the same component, and with it
  // the dispatcher an earlier call stored there.
  stavo::Ref<stavo::SceneObject> object = engine.Find(ObjectName);
  if (!object) object = engine.CreateObject(std::string(ObjectName));
  if (auto existing = object->GetComponent<StavoPlatformBroadcaster>()) return existing;
  return object->AddComponent<StavoPlatformBroadcaster>();
}

Logging::Logger& StavoPlatformBroadcaster::logger() {
  static Logging::Logger& logger = Logging::Logger::Factory::Create<StavoPlatformBroadcaster>();
  return logger;
}

void StavoPlatformBroadcaster::Awake() {
  // SetThreadDispatcher compares against this id, so Awake must have run before a dispatcher is
  // handed over; until then no real thread's id matches.
  mainThreadId_ = std::this_thread::get_id();
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

void StavoPlatformBroadcaster::SetThreadDispatcher(std::shared_ptr<ThreadDispatcher> threadDispatcher) {
  // ExecuteTasks throws on any thread but the owner's, so a mismatched dispatcher would make
  // Update throw. A refusal leaves the earlier dispatcher in place; a null pointer passes the
  // check and clears it.
  if (threadDispatcher && threadDispatcher->OwnerThreadId() != mainThreadId_) {
    logger().Error("ThreadDispatcher owner id and main thread id is not matched. This can cause a lot of errors.");
    return;
  }
  threadDispatcher_ = std::move(threadDispatcher);
}

void StavoPlatformBroadcaster::SetFrameControlledTaskManager(std::shared_ptr<FrameControlledTaskManager> taskManager) {
  taskManager_ = std::move(taskManager);
}

void StavoPlatformBroadcaster::Update() {
  // Local owners: an action or a task may destroy this object while it runs.
  if (const auto dispatcher = threadDispatcher_) dispatcher->ExecuteTasks();
  // taskManager_ is read only after the drain, so a manager set by one of the drained actions is
  // already stepped in this frame.
  if (const auto manager = taskManager_) manager->Update(stavo::Time::deltaTime());
}

void StavoPlatformBroadcaster::OnDestroy() {
  // Cancelled rather than removed: looking up the global manager here could make a new broadcaster.
  if (internetAvailabilityCheckTask_) internetAvailabilityCheckTask_->Cancel();
  // The global dispatcher and task manager go with this object; the next use makes new ones.
  presence_.reset();
  threadDispatcher_.reset();
  taskManager_.reset();
}

void StavoPlatformBroadcaster::OnApplicationPause(bool pauseStatus) {
  logger().Debug("ApplicationPause received: {0}", pauseStatus);
  if (pauseStatus) {
    // The check leaves the task list before the pause handler runs, and rejoins it only after the
    // resume handler has returned.
    StopInternetAvailabilityCheck();
    Call(pauseHandler_);
  } else {
    Call(resumeHandler_);
    StartInternetAvailabilityCheck();
  }
}

void StavoPlatformBroadcaster::OnApplicationFocus(bool hasFocus) {
  logger().Debug("ApplicationFocus received: {0}", hasFocus);
  Call(hasFocus ? gainFocusHandler_ : looseFocusHandler_);
}

void StavoPlatformBroadcaster::OnApplicationQuit() {
  logger().Debug("Quit Received.");
  Call(quitHandler_);
}

void StavoPlatformBroadcaster::SetOnInternetAvailabilityHandler(AvailabilityHandler handler) {
  // A check made for an earlier handler would otherwise stay in the task list and report twice.
  StopInternetAvailabilityCheck();
  internetAvailabilityCheckTask_.reset();
  internetAvailabilityHandler_ = std::move(handler);
  if (!internetAvailabilityHandler_) return;
  internetAvailabilityCheckTask_ = std::make_shared<InternetAvailabilityCheckTaskRunnable>(*this);
  // The broadcaster is resolved again for each report and skipped if it no longer resolves. The
  // handler is not captured: ReportAvailability reads the one set at that moment.
  internetAvailabilityCheckTask_->OnStatus().Subscribe(
      [self = stavo::Ref<StavoPlatformBroadcaster>(*this)](const InternetAvailabilityCheckTaskRunnable&, bool online) {
        if (const auto* broadcaster = self.Get()) broadcaster->ReportAvailability(online);
      });
  // Started last, so that the subscription is in place before the task can report.
  StartInternetAvailabilityCheck();
}

void StavoPlatformBroadcaster::ReportAvailability(bool online) const { Call(internetAvailabilityHandler_, online); }

void StavoPlatformBroadcaster::StartInternetAvailabilityCheck() {
  if (!internetAvailabilityCheckTask_) return;
  const auto manager = FrameControlledTaskManager::GlobalInstance();
  // Pushing only a task that is not running keeps it from being listed twice, for example when a
  // resume arrives without an earlier pause.
  if (manager && !manager->IsRunning(internetAvailabilityCheckTask_)) {
    manager->Push(internetAvailabilityCheckTask_, kCheckMethodName);
  }
}

void StavoPlatformBroadcaster::StopInternetAvailabilityCheck() {
  // The task object and its subscription are kept, so a later start can push the same task again.
  // With no handler set there is no task, and starting and stopping both do nothing.
  if (!internetAvailabilityCheckTask_) return;
  if (const auto manager = FrameControlledTaskManager::GlobalInstance()) manager->Remove(internetAvailabilityCheckTask_);
}

bool StavoPlatformBroadcaster::IsInternetReachable() const {
  return stavo::Application::internetReachability() != stavo::NetworkReachability::NotReachable;
}

}  // namespace TovelGames::Framework::Core
