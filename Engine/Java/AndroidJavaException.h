#pragma once
// A Java-side failure seen from native code: a missing class, method or field, or a Java throw.

#include "Base/Exception.h"

namespace stavo {

class AndroidJavaException : public sys::Exception {
 public:
  using sys::Exception::Exception;
  std::string TypeFullName() const override { return "stavo.AndroidJavaException"; }
};

}  // namespace stavo
