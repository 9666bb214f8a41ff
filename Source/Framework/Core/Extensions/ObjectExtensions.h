#pragma once
// Boxed values back to the types they hold.

#include <span>
#include <vector>

#include "Base/Exception.h"
#include "Base/Object.h"

namespace TovelGames::Framework::Core {

struct ObjectExtensions {
  // sys::Exception "Can't convert!" for none; sys::InvalidCastException for a value of another type.
  template <class T>
  static T ConvertTo(const sys::Object& object) {
    if (object.IsNull()) throw sys::Exception("Can't convert!");
    if (const T* value = object.As<T>()) return *value;
    throw sys::InvalidCastException("Unable to cast object of type '" + object.TypeFullName() + "'.");
  }

  // The elements that convert to T, in order; the others are left out.
  template <class T>
  static std::vector<T> As(std::span<const sys::Object> objects) {
    std::vector<T> converted;
    for (const auto& object : objects) {
      if (const T* value = object.As<T>()) converted.push_back(*value);
    }
    return converted;
  }
};

}  // namespace TovelGames::Framework::Core
