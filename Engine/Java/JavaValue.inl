#pragma once

#include "Engine/Java/AndroidJavaException.h"

namespace stavo {

template <class T>
const T& JavaArg(const JavaArgs& args, std::size_t index) {
  if (index >= args.size()) {
    throw AndroidJavaException("java.lang.IllegalArgumentException: missing argument " + std::to_string(index));
  }
  const T* value = std::get_if<T>(&args[index]);
  if (value == nullptr) {
    throw AndroidJavaException("java.lang.IllegalArgumentException: argument " + std::to_string(index) + " is " +
                               JavaKindName(args[index]));
  }
  return *value;
}

}  // namespace stavo
