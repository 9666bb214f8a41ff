#pragma once
// Error enumerations of the core: 1 for no error and negative values for errors, so a zero value is
// no member at all.

#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Core::Util {

enum class LoadError { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };
enum class DeserializationError { NoError = 1, InvalidFormat = -1, WrongVersion = -2 };

}  // namespace Qalvi::Core::Util

template <>
struct sys::EnumNames<Qalvi::Core::Util::LoadError> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Util::LoadError value);
};

template <>
struct sys::EnumNames<Qalvi::Core::Util::DeserializationError> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Util::DeserializationError value);
};
