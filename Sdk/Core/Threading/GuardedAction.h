#pragma once
// Runs a dispatched action so that its error stays with the dispatcher: logged at error level through
// the logger of `LogOwner`, after which the dispatcher goes on with its next action.

#include <exception>
#include <functional>

#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Threading {

template <class LogOwner>
void RunGuarded(const std::function<void()>& action) noexcept {
  try {
    action();
  } catch (...) {
    QLogger::Log<LogOwner>::Error(std::current_exception(), "Exception thrown during execution");
  }
}

}  // namespace Qalvi::Core::Threading
