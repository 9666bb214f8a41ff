#include "Base/Tasks/TaskState.h"

#include "Base/Tasks/Task.h"

namespace sys::detail {

namespace {

const std::vector<std::exception_ptr>& NoErrors() {
  static const std::vector<std::exception_ptr> none;
  return none;
}

}  // namespace

TaskCore::~TaskCore() {
  if (Status() != TaskStatus::Faulted || faultObserved_.load(std::memory_order_relaxed)) return;
  try {
    UnobservedTaskExceptions().Raise(aggregate_);
  } catch (...) {
    // A destructor has nobody to tell.
  }
}

bool TaskCore::TrySetCanceled() {
  return TryComplete(TaskStatus::Canceled, [] {});
}

bool TaskCore::TrySetException(std::vector<std::exception_ptr> errors) {
  auto aggregate = std::make_exception_ptr(AggregateException(errors));
  return TryComplete(TaskStatus::Faulted, [&] {
    errors_ = std::move(errors);
    aggregate_ = std::move(aggregate);
  });
}

void TaskCore::OnCompleted(Continuation continuation) {
  if (TryAddContinuation(continuation)) return;
  continuation(shared_from_this());
}

bool TaskCore::TryAddContinuation(Continuation continuation) {
  std::lock_guard lock(mutex_);
  if (Status() != TaskStatus::Running) return false;
  continuations_.push_back(std::move(continuation));
  return true;
}

void TaskCore::WaitForCompletion() const {
  if (IsCompleted()) return;
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [this] { return IsCompleted(); });
}

bool TaskCore::WaitForCompletion(std::chrono::milliseconds timeout) const {
  if (IsCompleted()) return true;
  std::unique_lock lock(mutex_);
  return ended_.wait_for(lock, timeout, [this] { return IsCompleted(); });
}

std::exception_ptr TaskCore::Aggregate() const {
  if (Status() != TaskStatus::Faulted) return nullptr;
  MarkFaultObserved();
  return aggregate_;
}

const std::vector<std::exception_ptr>& TaskCore::Errors() const {
  if (Status() != TaskStatus::Faulted) return NoErrors();
  MarkFaultObserved();
  return errors_;
}

void TaskCore::ThrowIfUnsuccessful() const {
  switch (Status()) {
    case TaskStatus::Faulted:
      MarkFaultObserved();
      std::rethrow_exception(errors_.front());
    case TaskStatus::Canceled:
      throw TaskCanceledException();
    case TaskStatus::Running:
    case TaskStatus::RanToCompletion:
      return;
  }
}

void TaskCore::RunContinuations(std::vector<Continuation>& continuations) noexcept {
  if (continuations.empty()) return;
  const auto self = shared_from_this();
  for (auto& continuation : continuations) continuation(self);
}

}  // namespace sys::detail
