#pragma once

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

// What a failed assertion raises, or hands to the assertion callback.
class AssertionException : public sys::Exception {
 public:
  using sys::Exception::Exception;
};

}  // namespace Qalvi::Core::Util
