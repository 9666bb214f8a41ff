#pragma once
// The exceptions of the task facility: a fault aggregate and the cancellation errors.

#include <exception>
#include <string>
#include <vector>

#include "Base/Exception.h"

namespace sys {

// One or more errors of a faulted task (or of several tasks waited for together). The first of them
// is also the inner exception. The default message is "One or more errors occurred." followed by each
// inner error's message in brackets.
class AggregateException : public Exception {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> innerExceptions);
  AggregateException(std::string message, std::vector<std::exception_ptr> innerExceptions);

  const std::vector<std::exception_ptr>& InnerExceptions() const { return innerExceptions_; }
  std::string TypeFullName() const override { return "System.AggregateException"; }

 private:
  std::vector<std::exception_ptr> innerExceptions_;
};

class OperationCanceledException : public SystemException {
 public:
  explicit OperationCanceledException(std::string message = "The operation was canceled.",
                                      std::exception_ptr innerException = nullptr)
      : SystemException(std::move(message), std::move(innerException)) {}
  std::string TypeFullName() const override { return "System.OperationCanceledException"; }
};

// What waiting for, or reading the result of, a canceled task raises.
class TaskCanceledException : public OperationCanceledException {
 public:
  explicit TaskCanceledException(std::string message = "A task was canceled.")
      : OperationCanceledException(std::move(message)) {}
  std::string TypeFullName() const override { return "System.Threading.Tasks.TaskCanceledException"; }
};

}  // namespace sys
