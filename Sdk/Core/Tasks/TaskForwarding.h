#pragma once
// Copying a finished task's outcome into a completion source, and turning a task of a task into one
// task. The building blocks of QTaskExtensions; both act synchronously.

#include <exception>
#include <type_traits>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"

namespace Qalvi::Core::Tasks::detail {

// Ends `target` as `source` ended: with its value when it is a task of T (else T's default), as
// canceled, or with its first error. A running `source` raises InvalidOperationException. `trying`
// leaves an ended target unchanged; otherwise ending an ended target raises the completion source's
// error.
template <class T>
void Marshal(sys::TaskCompletionSource<T> target, const sys::Task<>& source, bool trying) {
  switch (source.Status()) {
    case sys::TaskStatus::RanToCompletion:
      if constexpr (std::is_void_v<T>) {
        trying ? (void)target.TrySetResult() : target.SetResult();
      } else {
        const auto typed = source.As<T>();
        T value = typed ? typed.Result() : T{};
        trying ? (void)target.TrySetResult(std::move(value)) : target.SetResult(std::move(value));
      }
      return;
    case sys::TaskStatus::Canceled:
      trying ? (void)target.TrySetCanceled() : target.SetCanceled();
      return;
    case sys::TaskStatus::Faulted:
      trying ? (void)target.TrySetException(source.FirstException()) : target.SetException(source.FirstException());
      return;
    case sys::TaskStatus::Running:
      throw sys::InvalidOperationException("The source task was not completed");
  }
}

// The value a plain inner task hands on: true, or its own value when it is really a task of bool (the
// result of an action form), so that "ended with false" is not turned into success.
inline bool PlainTaskValue(const sys::Task<>& task) {
  const auto typed = task.As<bool>();
  return typed ? typed.Result() : true;
}

// Ends as `outer` when that faulted or was canceled; otherwise as the task it carries: with that
// task's first error, as canceled, or with its value (a plain inner task: see PlainTaskValue). An
// outer task carrying no task faults the result rather than leaving it pending.
template <class X>
auto Unwrap(const sys::Task<sys::Task<X>>& outer) {
  using Value = std::conditional_t<std::is_void_v<X>, bool, X>;
  sys::TaskCompletionSource<Value> source;
  outer.ContinueWith([source](const sys::Task<sys::Task<X>>& outerEnded) mutable {
    if (outerEnded.IsFaulted()) {
      source.TrySetException(outerEnded.FirstException());
      return;
    }
    if (outerEnded.IsCanceled()) {
      source.TrySetCanceled();
      return;
    }
    const sys::Task<X>& inner = outerEnded.Result();
    if (!inner) {
      source.TrySetException(std::make_exception_ptr(sys::InvalidOperationException("The callback returned no task.")));
      return;
    }
    inner.ContinueWith([source](const sys::Task<X>& innerEnded) mutable {
      if (innerEnded.IsFaulted()) {
        source.TrySetException(innerEnded.FirstException());
      } else if (innerEnded.IsCanceled()) {
        source.TrySetCanceled();
      } else if constexpr (std::is_void_v<X>) {
        source.TrySetResult(PlainTaskValue(innerEnded));
      } else {
        source.TrySetResult(innerEnded.Result());
      }
    });
  });
  if constexpr (std::is_void_v<X>) {
    return sys::Task<>(source.GetTask());
  } else {
    return source.GetTask();
  }
}

}  // namespace Qalvi::Core::Tasks::detail
