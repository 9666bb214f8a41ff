#pragma once
// The engine's gaming-services core, on which purchasing and the other online services rest. Linux has
// no such platform: this stand-in starts at once unless told to hold its answer or to fail, and keeps
// the environments it was started in. A failed start leaves it uninitialised, so it can be started
// again. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"

namespace stavo {

enum class ServicesInitializationState { Uninitialized = 0, Initializing = 1, Initialized = 2 };

struct InitializationOptions {
  std::string environmentName;
};

class StavoServices final {
 public:
  static StavoServices& Instance();

  ServicesInitializationState State() const { return state_; }
  // Ends when the platform has started; faulted when it could not. Refused (faulted at once, state
  // unchanged) unless uninitialised.
  sys::Task<> InitializeAsync(InitializationOptions options);

  // Scripting for tests.
  void HoldAnswers(bool hold) { holdAnswers_ = hold; }
  void FailNextStarts(int count) { failuresLeft_ = count; }
  // The next start throws std::runtime_error with this message instead of returning a task.
  void ThrowOnNextStart(std::string message) { throwOnStart_ = std::move(message); }
  // Ends a held start (a scripted failure still wins); false when none is held.
  bool Answer(bool success);
  const std::vector<std::string>& StartedEnvironments() const { return environments_; }
  // Back to a fresh, uninitialised platform.
  void Reset();

 private:
  StavoServices() = default;
  void Finish(bool success);

  ServicesInitializationState state_ = ServicesInitializationState::Uninitialized;
  bool holdAnswers_ = false;
  int failuresLeft_ = 0;
  std::optional<std::string> throwOnStart_;
  std::vector<std::string> environments_;
  std::optional<sys::TaskCompletionSource<>> pending_;
};

}  // namespace stavo
