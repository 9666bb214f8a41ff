#pragma once
// Collects the failure texts of every precondition that fails while it is alive.

#include <mutex>
#include <string>
#include <vector>

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::testing {

class PreconditionFailures {
 public:
  PreconditionFailures() {
    ErrorHandling::Preconditions::EnablePreconditionFailCallback([this](const std::string& text) {
      std::lock_guard lock(mutex_);
      texts_.push_back(text);
    });
  }
  ~PreconditionFailures() { ErrorHandling::Preconditions::DisablePreconditionFailCallback(); }
  PreconditionFailures(const PreconditionFailures&) = delete;
  PreconditionFailures& operator=(const PreconditionFailures&) = delete;

  std::vector<std::string> Texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
};

}  // namespace Qalvi::Core::testing
