#pragma once
// The way back to the main thread. Work queued from any thread runs on the owner thread (the one that
// made the dispatcher) when that thread drains the queue; work queued on the owner thread runs at once.
// The queue's lock is held only to add or take one action, never while an action runs, and a drain
// goes on until it finds the queue empty: actions queued while it runs run in the same drain.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

class ThreadDispatcher {
 public:
  using TaskAction = std::function<void()>;
  using ErrorAction = std::function<void(const std::exception_ptr&)>;

  // The calling thread becomes the owner thread.
  ThreadDispatcher();
  ThreadDispatcher(const ThreadDispatcher&) = delete;
  ThreadDispatcher& operator=(const ThreadDispatcher&) = delete;

  // The main thread's dispatcher, kept on the platform broadcaster and made there on first use from
  // the main thread. None when no engine runs, or when called from another thread before that first use.
  static std::shared_ptr<ThreadDispatcher> GlobalInstance();
  // Load-time hook.
  static void EnsureGlobalInstanceCreatedOnMainThread();

  std::thread::id OwnerThreadId() const { return ownerThreadId_; }
  bool IsOnOwnerThread() const { return std::this_thread::get_id() == ownerThreadId_; }

  // Never blocks. An exception from taskAction goes to onError, or is dropped without one.
  void RunOnOwnerThreadAsync(TaskAction taskAction, ErrorAction onError = {});

  // Blocks a worker until the owner thread has run taskAction in a drain, then returns its value or
  // raises its exception in the worker. The owner thread must never wait for such a worker.
  template <class F>
  std::invoke_result_t<F&> RunOnOwnerThread(F taskAction);

  // Owner thread only (else sys::InvalidOperationException): runs queued actions until the queue is
  // empty and returns how many ran.
  std::int32_t ExecuteTasks();

 private:
  // A result or a failure carried from the owner thread back to the waiting worker.
  template <class T>
  class CallbackTask;

  static Logging::Logger& logger();
  static void LogCallingImmediately();
  void Enqueue(TaskAction action);
  std::optional<TaskAction> TakeNext();

  const std::thread::id ownerThreadId_;
  std::mutex queueLock_;
  std::deque<TaskAction> taskQueue_;
};

template <class T>
class ThreadDispatcher::CallbackTask {
 public:
  // On the owner thread.
  template <class F>
  void Complete(F& taskAction) {
    try {
      if constexpr (std::is_void_v<T>) {
        taskAction();
      } else {
        Result.emplace(taskAction());
      }
    } catch (...) {
      Exception = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    done_ = true;
    signalled_.notify_all();
  }

  // On the worker.
  T Wait() {
    std::unique_lock lock(mutex_);
    signalled_.wait(lock, [this] { return done_; });
    if (Exception) std::rethrow_exception(Exception);
    if constexpr (!std::is_void_v<T>) return std::move(*Result);
  }

 private:
  // Written before done_ is set and read after it is seen, so the lock orders them.
  std::conditional_t<std::is_void_v<T>, std::monostate, std::optional<T>> Result;
  std::exception_ptr Exception;
  std::mutex mutex_;
  std::condition_variable signalled_;
  bool done_ = false;
};

template <class F>
std::invoke_result_t<F&> ThreadDispatcher::RunOnOwnerThread(F taskAction) {
  using T = std::invoke_result_t<F&>;
  if (IsOnOwnerThread()) {
    LogCallingImmediately();
    return taskAction();
  }
  auto task = std::make_shared<CallbackTask<T>>();
  Enqueue([task, action = std::move(taskAction)]() mutable { task->Complete(action); });
  return task->Wait();
}

}  // namespace TovelGames::Framework::Core
