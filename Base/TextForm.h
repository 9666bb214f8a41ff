#pragma once
// The text form of a value, as the class library's ToString gives it, culture-invariant.
// Specialise TextForm<T> for a type, or give the type a `std::string ToString() const`.

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Invariant.h"
#include "Base/TypeName.h"

namespace sys {

template <class T>
concept HasToStringMember = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

// Names of an enumeration's members for its text form; specialise per enumeration that has one.
template <class E>
struct EnumNames {
  static constexpr bool defined = false;
};

namespace detail {
// The <cstdint> type of an integer's width and signedness ("long long" and "long" are both 64 bits here).
template <class T>
using FixedWidthInteger = std::conditional_t<
    std::is_signed_v<T>,
    std::conditional_t<sizeof(T) == 1, std::int8_t,
                       std::conditional_t<sizeof(T) == 2, std::int16_t,
                                          std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>,
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                          std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>>;
}  // namespace detail

template <class T>
struct TextForm {
  static std::string Format(const T& value, std::string_view format) {
    if constexpr (std::is_same_v<T, bool>) {
      return ToInvariantString(value);
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, float>) {
      return ToInvariantString(value, format);
    } else if constexpr (std::is_floating_point_v<T>) {
      return ToInvariantString(static_cast<double>(value), format);
    } else if constexpr (std::is_integral_v<T>) {
      return ToInvariantString(static_cast<detail::FixedWidthInteger<T>>(value), format);
    } else if constexpr (std::is_enum_v<T>) {
      if constexpr (EnumNames<T>::defined) {
        if (auto name = EnumNames<T>::Name(value); !name.empty()) return std::string(name);
      }
      return TextForm<std::underlying_type_t<T>>::Format(static_cast<std::underlying_type_t<T>>(value), format);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (HasToStringMember<T>) {
      return value.ToString();
    } else {
      return TypeName<T>();  // the class library's default text form of an object is its type's name
    }
  }
};

template <>
struct TextForm<std::exception_ptr> {
  // "TypeFullName: message"
  static std::string Format(const std::exception_ptr& value, std::string_view format);
};

}  // namespace sys
