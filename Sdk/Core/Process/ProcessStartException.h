#pragma once

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

// The platform's refusal to start a program (not found, no permission) or to capture its output.
class ProcessStartException : public sys::SystemException {
 public:
  using sys::SystemException::SystemException;
};

}  // namespace Qalvi::Core::Util
