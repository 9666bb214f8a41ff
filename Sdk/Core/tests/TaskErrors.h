#pragma once
// The failure the task tests complete their tasks with.

#include <exception>
#include <string>

#include "Base/Exception.h"

namespace Qalvi::Core::testing {

inline std::exception_ptr Error(const std::string& message) {
  return std::make_exception_ptr(sys::InvalidOperationException(message));
}

}  // namespace Qalvi::Core::testing
