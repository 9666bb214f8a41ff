#include "Base/Tasks/Task.h"

#include <algorithm>

namespace sys::detail {

void ThrowAlreadyCompleted() {
  throw InvalidOperationException(
      "An attempt was made to transition a task to a final state when it had already completed.");
}

std::vector<std::exception_ptr> CheckedErrors(std::vector<std::exception_ptr> errors) {
  if (errors.empty()) throw ArgumentException("The exceptions collection was empty. (Parameter 'exceptions')");
  if (std::ranges::any_of(errors, [](const std::exception_ptr& error) { return !error; })) {
    throw ArgumentException("The exceptions collection included at least one null element. (Parameter 'exceptions')");
  }
  return errors;
}

}  // namespace sys::detail
