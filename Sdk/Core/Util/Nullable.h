#pragma once
// What "none" means for the values the parent company's code passes around: a null pointer of any
// kind, an empty sys::Object, an empty std::optional, an empty std::function. Every other value is
// always present. Also the text form of such a value, seen through its pointer.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Base/Object.h"
#include "Base/TextForm.h"

namespace Qalvi::Core::Util {

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... Args>
struct IsStdFunction<std::function<R(Args...)>> : std::true_type {};

// Raw, member and smart pointers and functions; not lambdas, which only convert to pointers.
template <class T>
concept NullableValue = std::is_pointer_v<T> || std::is_member_pointer_v<T> || std::is_null_pointer_v<T> ||
    IsStdFunction<T>::value ||(
        requires { typename T::element_type; } &&
        requires(const T& value) {
          { value == nullptr } -> std::convertible_to<bool>;
        });

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool IsNone(const T& value) {
  if constexpr (std::is_same_v<T, sys::Object>) {
    return value.IsNull();
  } else if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else if constexpr (NullableValue<T>) {
    return value == nullptr;
  } else {
    return false;
  }
}

// The class library's text of a value: a pointer shows its target, none shows as "".
template <class T>
std::string ValueText(const T& value) {
  if (IsNone(value)) return {};
  if constexpr (std::is_same_v<T, sys::Object>) {
    return value.ToString();
  } else if constexpr (IsOptional<T>::value) {
    return ValueText(*value);
  } else if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
    return ValueText(*value);
  } else {
    return sys::TextForm<T>::Format(value, {});
  }
}

// The default hash of a value: 0 for none.
template <class T>
std::size_t ValueHash(const T& value) {
  if (IsNone(value)) return 0;
  return std::hash<T>{}(value);
}

}  // namespace Qalvi::Core::Util
