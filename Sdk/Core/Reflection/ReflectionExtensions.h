#pragma once
// One-line questions about a type. C++ answers them at compile time, for the type itself; the
// questions that need run-time type descriptions (base type, member kind, module of origin) have no
// counterpart here.

#include <type_traits>

namespace Qalvi::Core::Util::ReflectionExtensions {

template <class T>
constexpr bool IsEnum() {
  return std::is_enum_v<std::remove_cvref_t<T>>;
}

}  // namespace Qalvi::Core::Util::ReflectionExtensions
