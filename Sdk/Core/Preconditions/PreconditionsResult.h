#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Qalvi::Core::ErrorHandling {

// The outcome of a precondition: passed, or failed with the logged text.
class PreconditionsResult {
 public:
  PreconditionsResult() = default;
  explicit PreconditionsResult(std::optional<std::string> errorMessage) : errorMessage_(std::move(errorMessage)) {}

  // None when the check passed.
  const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }

  // Implicit on purpose: callers write `if (!Preconditions::True(...)) return;` and `return Preconditions::…`.
  operator bool() const { return !errorMessage_; }

 private:
  std::optional<std::string> errorMessage_;
};

}  // namespace Qalvi::Core::ErrorHandling
