#pragma once
// Tasks that are made ended, and Task::Run.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Base/Exception.h"
#ifndef SYS_TASKS_INCLUDING_PARTS
#error "Part of Base/Tasks/Task.h, which includes it: include Task.h instead."
#endif
#include "Base/Tasks/ThreadPool.h"

namespace sys {

inline Task<> Task<void>::CompletedTask() {
  TaskCompletionSource<> source;
  source.SetResult();
  return source.GetTask();
}

template <class T>
Task<std::decay_t<T>> Task<void>::FromResult(T&& value) {
  TaskCompletionSource<std::decay_t<T>> source;
  source.SetResult(std::forward<T>(value));
  return source.GetTask();
}

template <class T>
Task<T> Task<void>::FromException(std::exception_ptr exception) {
  if (!exception) throw ArgumentNullException("Value cannot be null. (Parameter 'exception')");
  TaskCompletionSource<T> source;
  source.SetException(std::move(exception));
  return source.GetTask();
}

template <class T>
Task<T> Task<void>::FromCanceled() {
  TaskCompletionSource<T> source;
  source.SetCanceled();
  return source.GetTask();
}

template <class F>
auto Task<void>::Run(F&& work) {
  using Function = std::decay_t<F>;
  using R = std::decay_t<std::invoke_result_t<Function&>>;
  TaskCompletionSource<R> source;
  ThreadPool::Queue([source, function = std::make_shared<Function>(std::forward<F>(work))]() mutable {
    detail::EndWith(source, *function);
  });
  return source.GetTask();
}

}  // namespace sys
