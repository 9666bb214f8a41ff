#pragma once

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

// The class library's error of an application rule (a required module union that is not met).
class ApplicationException : public sys::Exception {
 public:
  using Exception::Exception;
  std::string TypeFullName() const override { return "System.ApplicationException"; }
};

}  // namespace Qalvi::Core::Util
