#pragma once
// The parent company's task utilities: a delay whose task ends on a dispatcher's thread, first-of and
// all-of combinators, exclusive runs of task creators keyed by a name, and the process-wide choice of
// the dispatcher that delays use when the caller names none.
//
// RunExclusively runs requests of one name one at a time, in call order; requests of different names
// do not wait for each other. A name leaves the map when its last request has ended, and at most 256
// names are held at once. A creator that throws or returns no task ends its request faulted and frees
// the name for the next.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Tasks/FunctionName.h"
#include "Sdk/Core/Tasks/TaskForwarding.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Tasks {

class TaskUtil {
 public:
  using ThreadDispatcherBase = Threading::ThreadDispatcherBase;
  using ThreadDispatcherFactory = std::function<std::shared_ptr<ThreadDispatcherBase>()>;

  static constexpr std::int32_t MaxExclusiveTasks = 256;
  static constexpr std::string_view kStavoThreadDispatcherTypeName = "Qalvi.Core.StavoUtil.StavoThreadDispatcher";
  static constexpr std::string_view kStavoTaskUtilTypeName = "Qalvi.Core.Tasks.StavoTaskUtil";

  // The dispatcher of delays that name none; an empty factory (or one answering none) leaves the
  // default: a new main-thread dispatcher when the program has one, else a new immediate dispatcher.
  static void SetThreadDispatcherFactory(ThreadDispatcherFactory factory);

  // Runs to completion after `delay` on the dispatcher's thread (at once on a disposed dispatcher, on
  // the thread that ended the timer), or is canceled when the token is canceled first. A delay outside
  // −1 ms (endless) … 2147483647 ms raises sys::ArgumentOutOfRangeException at once.
  static sys::Task<> Delay(sys::TimeSpan delay, std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr);
  static sys::Task<> Delay(sys::TimeSpan delay, sys::CancellationToken cancellationToken,
                           std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr);

  // The first task to end, whatever its final state. No tasks, or an empty one, raise ArgumentException.
  static sys::Task<sys::Task<>> WhenAny(std::vector<sys::Task<>> tasks) { return sys::Task<>::WhenAny(std::move(tasks)); }
  template <class TResult>
  static sys::Task<sys::Task<TResult>> WhenAny(std::vector<sys::Task<TResult>> tasks) {
    return sys::Task<>::WhenAny(std::move(tasks));
  }

  // Faulted with every error when any task faulted, else canceled when any was, else ran to
  // completion (at once for no tasks). An empty task raises ArgumentException.
  static sys::Task<> WhenAll(std::vector<sys::Task<>> tasks) { return sys::Task<>::WhenAll(std::move(tasks)); }
  template <class TResult>
  static sys::Task<std::vector<TResult>> WhenAll(std::vector<sys::Task<TResult>> tasks) {
    return sys::Task<>::WhenAll(std::move(tasks));
  }

  // Without an `id`, requests whose creators have the same type share a name.
  template <class Creator>
    requires std::is_same_v<std::invoke_result_t<Creator&>, sys::Task<>>
  static sys::Task<> RunExclusively(Creator taskCreator, std::optional<std::string> id = std::nullopt) {
    std::string name = id ? std::move(*id) : DefaultName<Creator>();
    return RunExclusively<bool>(
        [creator = std::move(taskCreator)]() mutable {
          sys::TaskCompletionSource<bool> forwarded;
          const sys::Task<> task = creator();
          if (!task) return sys::Task<bool>();
          task.ContinueWith([forwarded](const sys::Task<>& ended) mutable { detail::Marshal(forwarded, ended, true); });
          return forwarded.GetTask();
        },
        std::move(name));
  }

  template <class T, class Creator>
    requires std::is_same_v<std::invoke_result_t<Creator&>, sys::Task<T>>
  static sys::Task<T> RunExclusively(Creator taskCreator, std::optional<std::string> id = std::nullopt) {
    const std::string name = id ? std::move(*id) : DefaultName<Creator>();
    sys::TaskCompletionSource<T> caller;
    auto request = [creator = std::move(taskCreator), caller](const std::function<void()>& ended) mutable {
      std::exception_ptr error;
      try {
        const sys::Task<T> task = creator();
        if (task) {
          task.ContinueWith([caller, ended](const sys::Task<T>& done) mutable {
            detail::Marshal(caller, done, true);
            ended();
          });
          return;
        }
        error = std::make_exception_ptr(sys::InvalidOperationException("The task creator returned no task."));
      } catch (...) {
        error = std::current_exception();
      }
      caller.TrySetException(error);
      ended();
    };
    if (const auto refusal = Enqueue(name, std::move(request))) caller.TrySetException(refusal);
    return caller.GetTask();
  }

  // "Store.Fetch" for &Store::Fetch: the name a request of that creator gets without an `id` in the
  // original, for callers to pass as `id`.
  template <auto Function>
  static std::string FunctionName() {
    return NameOfFunction<Function>().ShortText();
  }

  // Calls "Cleanup" of the engine routine runner when the program has it, drops every exclusive
  // request and forgets the dispatcher factory.
  static void Cleanup();

 private:
  // Runs one request; it calls `ended` once its task has ended.
  using Request = std::function<void(const std::function<void()>& ended)>;
  struct ExclusiveQueue {
    std::deque<Request> requests;  // the head is the running one
  };

  template <class Creator>
  static std::string DefaultName() {
    return typeid(Creator).name();
  }

  static std::shared_ptr<ThreadDispatcherBase> ChooseDispatcher();
  static std::shared_ptr<ThreadDispatcherBase> DefaultThreadDispatcher();
  // Queues the request and starts it when its name was idle; the refusal when the name cannot be held.
  static std::exception_ptr Enqueue(const std::string& name, Request request);
  static void Start(const std::string& name, const std::shared_ptr<ExclusiveQueue>& queue, const Request& request);
  // The running request of `queue` has ended: starts its next one, or frees the name. A queue that
  // Cleanup dropped meanwhile is left alone, so that it never touches a newer queue of the same name.
  static void ExclusiveEnded(const std::string& name, const std::shared_ptr<ExclusiveQueue>& queue);

  static std::mutex threadDispatcherLock;
  static ThreadDispatcherFactory cachedThreadDispatcherFunc;
  static std::mutex exclusiveTasksLock;
  static std::map<std::string, std::shared_ptr<ExclusiveQueue>> ExclusiveTasks;
};

}  // namespace Qalvi::Core::Tasks
