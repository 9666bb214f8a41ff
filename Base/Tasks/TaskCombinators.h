#pragma once
// WhenAll and WhenAny.
//
// The waiting state is reached only from the inputs' continuations and never holds a task that is
// still running, so an input that never ends keeps no cycle of references alive.

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#ifndef SYS_TASKS_INCLUDING_PARTS
#error "Part of Base/Tasks/Task.h, which includes it: include Task.h instead."
#endif

namespace sys::detail {

template <class T>
std::vector<std::shared_ptr<TaskCore>> CoresOf(const std::vector<Task<T>>& tasks) {
  std::vector<std::shared_ptr<TaskCore>> cores;
  cores.reserve(tasks.size());
  for (const auto& task : tasks) {
    if (!task) throw ArgumentException("The tasks argument included a null value.");
    cores.push_back(TaskAccess::CoreOf(task));
  }
  return cores;
}

template <class T>
using WhenAllValue = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

template <class T>
class WhenAllState {
 public:
  explicit WhenAllState(std::size_t count) : remaining_(count), ended_(count) {}

  Task<WhenAllValue<T>> GetTask() const { return source_.GetTask(); }

  void Ended(std::size_t index, const std::shared_ptr<TaskCore>& core) {
    ended_[index] = core;
    if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) Finish();
  }

 private:
  void Finish() {
    std::vector<std::exception_ptr> errors;
    bool canceled = false;
    for (const auto& core : ended_) {
      if (core->Status() == TaskStatus::Faulted) {
        const auto& own = core->Errors();
        errors.insert(errors.end(), own.begin(), own.end());
      } else if (core->Status() == TaskStatus::Canceled) {
        canceled = true;
      }
    }
    if (!errors.empty()) {
      source_.TrySetException(std::move(errors));
    } else if (canceled) {
      source_.TrySetCanceled();
    } else if constexpr (std::is_void_v<T>) {
      source_.TrySetResult();
    } else {
      std::vector<T> values;
      values.reserve(ended_.size());
      for (const auto& core : ended_) values.push_back(static_cast<const TaskState<T>&>(*core).Value());
      source_.TrySetResult(std::move(values));
    }
  }

  std::atomic<std::size_t> remaining_;
  std::vector<std::shared_ptr<TaskCore>> ended_;  // each slot written once, by its own task's end
  TaskCompletionSource<WhenAllValue<T>> source_;
};

template <class T>
Task<WhenAllValue<T>> WhenAllOf(const std::vector<Task<T>>& tasks) {
  const auto cores = CoresOf(tasks);
  if (cores.empty()) {
    TaskCompletionSource<WhenAllValue<T>> source;
    if constexpr (std::is_void_v<T>) {
      source.SetResult();
    } else {
      source.SetResult({});
    }
    return source.GetTask();
  }
  auto state = std::make_shared<WhenAllState<T>>(cores.size());
  for (std::size_t i = 0; i < cores.size(); ++i) {
    cores[i]->OnCompleted([state, i](const std::shared_ptr<TaskCore>& core) { state->Ended(i, core); });
  }
  return state->GetTask();
}

template <class T>
Task<Task<T>> WhenAnyOf(const std::vector<Task<T>>& tasks) {
  const auto cores = CoresOf(tasks);
  if (cores.empty()) throw ArgumentException("The tasks argument contains no tasks.");
  TaskCompletionSource<Task<T>> source;
  for (const auto& core : cores) {
    core->OnCompleted([source](const std::shared_ptr<TaskCore>& ended) mutable {
      source.TrySetResult(TaskAccess::Wrap<T>(ended));
    });
  }
  return source.GetTask();
}

}  // namespace sys::detail

namespace sys {

inline Task<> Task<void>::WhenAll(std::vector<Task> tasks) { return detail::WhenAllOf(tasks); }

template <class T>
Task<std::vector<T>> Task<void>::WhenAll(std::vector<Task<T>> tasks) {
  return detail::WhenAllOf(tasks);
}

inline Task<Task<>> Task<void>::WhenAny(std::vector<Task> tasks) { return detail::WhenAnyOf(tasks); }

template <class T>
Task<Task<T>> Task<void>::WhenAny(std::vector<Task<T>> tasks) {
  return detail::WhenAnyOf(tasks);
}

}  // namespace sys
