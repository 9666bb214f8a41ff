#pragma once
// Serialises asynchronous operations: each Lock call hands over a task creator, and the lock starts
// the creators one at a time in call order, each once the task of the one before has ended (and its
// caller has its outcome). A creator called on a free lock starts inside Lock. Fair, not re-entrant: a
// creator that waits for another request on the same lock waits for ever.
//
// Not synchronised: every Lock call and every end of a creator's task come from one thread. A creator
// that raises, or returns no task, faults its caller's task and the next request still runs. Requests
// still queued when the lock is destroyed run as the earlier ones end.

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"

namespace Qalvi::Core::Tasks {

class TaskLock {
 public:
  TaskLock() = default;
  TaskLock(const TaskLock&) = delete;
  TaskLock& operator=(const TaskLock&) = delete;

  // `taskCreator()` returns a task of T, or a plain task; the returned task ends as the creator's task
  // ends, with its value.
  template <class F>
  auto Lock(F&& taskCreator) {
    using Created = std::decay_t<std::invoke_result_t<std::decay_t<F>&>>;
    if constexpr (std::is_same_v<Created, sys::Task<>>) {
      return sys::Task<>(LockTyped<bool>([creator = std::forward<F>(taskCreator)]() mutable {
        const sys::Task<> started = creator();
        sys::TaskCompletionSource<bool> forwarded;
        QTaskExtensions::Callback(started, [forwarded](const sys::Task<>& ended) {
          QTaskExtensions::MarshalResults(forwarded, ended);
        });
        return forwarded.GetTask();
      }));
    } else {
      return LockTyped<typename TaskValue<Created>::type>(std::forward<F>(taskCreator));
    }
  }

 private:
  template <class X>
  struct TaskValue;
  template <class X>
  struct TaskValue<sys::Task<X>> {
    using type = X;
  };

  // The requests; the head is running, the others wait. Shared with the running request's
  // continuation, so that it can start the next one.
  struct Queue {
    std::deque<std::function<void()>> queuedTasks;

    // Runs the head request, which stays queued until its task has ended.
    void Pump() {
      if (queuedTasks.empty()) return;
      const auto head = queuedTasks.front();  // a copy: the request removes itself when it ends at once
      head();
    }
  };

  template <class T, class F>
  sys::Task<T> LockTyped(F&& taskCreator) {
    sys::TaskCompletionSource<T> completion;
    std::weak_ptr<Queue> weakQueue = queue_;
    queue_->queuedTasks.push_back([weakQueue, completion, creator = std::forward<F>(taskCreator)]() mutable {
      QTaskExtensions::Callback(Start<T>(creator), [queue = weakQueue.lock(), completion](const sys::Task<T>& ended) {
        QTaskExtensions::MarshalResults(completion, ended);
        queue->queuedTasks.pop_front();
        queue->Pump();
      });
    });
    if (queue_->queuedTasks.size() == 1) queue_->Pump();
    return completion.GetTask();
  }

  // The creator's task, or a faulted one when it raises or returns none.
  template <class T, class F>
  static sys::Task<T> Start(F& creator) {
    try {
      sys::Task<T> started = creator();
      if (started) return started;
      return sys::Task<>::FromException<T>(
          std::make_exception_ptr(sys::InvalidOperationException("The task creator returned no task.")));
    } catch (...) {
      return sys::Task<>::FromException<T>(std::current_exception());
    }
  }

  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace Qalvi::Core::Tasks
