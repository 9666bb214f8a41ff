/*
 * Carries work from other threads to the thread that constructed the dispatcher.
 * RunOnOwnerThreadAsync runs an action on the spot when already there, and otherwise queues it
 * together with its error callback; ExecuteTasks, called from the broadcaster's Update, takes
 * queued actions in order and runs them. GlobalInstance keeps the shared dispatcher on the
 * platform broadcaster. Within a dispatcher only the queue changes after construction, and it is
 * touched under queueLock_.
 */
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"

#include "Base/Exception.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Platform/GlobalInstanceSlot.h"
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"

namespace TovelGames::Framework::Core {
namespace {

GlobalInstanceSlot<ThreadDispatcher>& GlobalSlot() {
  static GlobalInstanceSlot<ThreadDispatcher> slot;
  return slot;
}

// Runs an action and hands its exception to onError, or drops it when there is none.
void RunReportingTo(const ThreadDispatcher::TaskAction& taskAction, const ThreadDispatcher::ErrorAction& onError) {
  try {
    taskAction();
  } catch (...) {
    // An exception thrown by onError itself leaves this function: it reaches the caller when the
    // action ran at once, and the catch in ExecuteTasks when it was queued.
    if (onError) onError(std::current_exception());
  }
}

}  // namespace

ThreadDispatcher::ThreadDispatcher() : ownerThreadId_(std::this_thread::get_id()) {}

std::shared_ptr<ThreadDispatcher> ThreadDispatcher::GlobalInstance() {
  // Asking the slot before checking the thread lets workers obtain the dispatcher once the main
  // thread has made it.
  if (auto known = GlobalSlot().Get()) return known;
  // The broadcaster is a scene object: only the main thread of a running engine can make it.
  if (!stavo::Engine::Exists() || !stavo::MainThread::IsCurrent()) return nullptr;
  const auto broadcaster = StavoPlatformBroadcaster::Initialize();
  // A dispatcher already on the broadcaster is kept with its queue. A new one is constructed here,
  // on the main thread, so its owner id passes the check in SetThreadDispatcher.
  if (!broadcaster->GetThreadDispatcher()) broadcaster->SetThreadDispatcher(std::make_shared<ThreadDispatcher>());
  GlobalSlot().Set(broadcaster->GetThreadDispatcher(), broadcaster->Presence());
  return broadcaster->GetThreadDispatcher();
}

void ThreadDispatcher::EnsureGlobalInstanceCreatedOnMainThread() {
  logger().Debug("Global Instance has been initialized.");
  GlobalInstance();
}

Logging::Logger& ThreadDispatcher::logger() {
  static Logging::Logger& logger = Logging::Logger::Factory::Create<ThreadDispatcher>();
  return logger;
}

void ThreadDispatcher::LogCallingImmediately() {
  logger().Debug("Thread is already Owner thread. Calling action immediately.");
}

void ThreadDispatcher::RunOnOwnerThreadAsync(TaskAction taskAction, ErrorAction onError) {
  if (IsOnOwnerThread()) {
    LogCallingImmediately();
    RunReportingTo(taskAction, onError);
    return;
  }
  // The error callback travels inside the queued closure, so it too runs on the owner thread.
  Enqueue([taskAction = std::move(taskAction), onError = std::move(onError)] { RunReportingTo(taskAction, onError); });
}

void ThreadDispatcher::Enqueue(TaskAction action) {
  std::lock_guard lock(queueLock_);
  taskQueue_.push_back(std::move(action));
}

std::optional<ThreadDispatcher::TaskAction> ThreadDispatcher::TakeNext() {
  std::lock_guard lock(queueLock_);
  if (taskQueue_.empty()) return std::nullopt;
  TaskAction next = std::move(taskQueue_.front());
  taskQueue_.pop_front();
  return next;
}

std::int32_t ThreadDispatcher::ExecuteTasks() {
  // Checked before anything is taken, so a call from the wrong thread leaves the queue untouched.
  if (!IsOnOwnerThread()) throw sys::InvalidOperationException("This method should be called on Allocation Thread.");
  std::int32_t executed = 0;
  while (auto action = TakeNext()) {
    // Counted before the call, so a throwing action counts too: with three queued and the second
    // throwing, the third still runs and the result is 3.
    ++executed;
    try {
      (*action)();
    } catch (...) {
      // Only an onError callback can throw out of a queued action.
      const std::exception_ptr exception = std::current_exception();
      logger().Error("TaskQueue encounter with an exception: {0}", sys::ExceptionMessage(exception), exception);
    }
  }
  return executed;
}

}  // namespace TovelGames::Framework::Core
