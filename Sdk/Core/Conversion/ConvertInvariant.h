#pragma once
// Conversions between arbitrary values, text and the primitive types in the invariant culture, so no
// result depends on the device's language. Each operation takes text (std::string, std::string_view,
// a C string, where a null C string is the class library's null text) or any other value, held in a
// sys::Object or given directly.
//
// Rules: a none value converts to 0, false, "" or the earliest date-time; so does a null text, except
// to a character (ArgumentNullException). Text parses in the invariant culture: integers take blanks
// around, a leading sign and digits; floating types also a decimal point, an exponent and group
// separators; decimals a leading or trailing sign, a decimal point and group separators; booleans
// "True"/"False" in any letter case. Bad text raises sys::FormatException, a value outside the
// target's range sys::OverflowException. Floating values and decimals convert to integers rounding to
// nearest, ties to even. A value of a kind with no conversion to the target raises
// sys::InvalidCastException.
//
// A character is one UTF-16 code unit (char16_t); a char held in a sys::Object counts as one too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/DateTime.h"
#include "Base/Decimal.h"
#include "Base/Object.h"

namespace Qalvi::Core::Util::ConvertInvariant {

namespace detail {

template <class V>
concept TextValue = std::is_convertible_v<const V&, std::string_view> && !std::is_same_v<V, sys::Object> &&
                    !std::is_same_v<V, std::nullptr_t>;

// None for a null C string.
std::optional<std::string_view> CStringText(const char* text);

template <class V>
std::optional<std::string_view> TextOf(const V& text) {
  if constexpr (std::is_pointer_v<V>) {
    return CStringText(text);
  } else {
    return std::string_view(text);
  }
}

// Defined for bool, the eight integer types, float, double, sys::Decimal, char16_t, sys::DateTime
// and std::string.
template <class Target>
Target FromText(std::optional<std::string_view> text);
template <class Target>
Target FromValue(const sys::Object& value);

template <class Target, class V>
Target Convert(const V& value) {
  if constexpr (TextValue<V>) {
    return FromText<Target>(TextOf(value));
  } else if constexpr (std::is_same_v<V, sys::Object>) {
    return FromValue<Target>(value);
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
    return FromValue<Target>(sys::Object());
  } else {
    return FromValue<Target>(sys::Object(value));
  }
}

}  // namespace detail

template <class V>
bool ToBoolean(const V& value) {
  return detail::Convert<bool>(value);
}
template <class V>
std::uint8_t ToByte(const V& value) {
  return detail::Convert<std::uint8_t>(value);
}
template <class V>
std::int8_t ToSByte(const V& value) {
  return detail::Convert<std::int8_t>(value);
}
template <class V>
std::int16_t ToInt16(const V& value) {
  return detail::Convert<std::int16_t>(value);
}
template <class V>
std::uint16_t ToUInt16(const V& value) {
  return detail::Convert<std::uint16_t>(value);
}
template <class V>
std::int32_t ToInt32(const V& value) {
  return detail::Convert<std::int32_t>(value);
}
template <class V>
std::uint32_t ToUInt32(const V& value) {
  return detail::Convert<std::uint32_t>(value);
}
template <class V>
std::int64_t ToInt64(const V& value) {
  return detail::Convert<std::int64_t>(value);
}
template <class V>
std::uint64_t ToUInt64(const V& value) {
  return detail::Convert<std::uint64_t>(value);
}
template <class V>
float ToSingle(const V& value) {
  return detail::Convert<float>(value);
}
template <class V>
double ToDouble(const V& value) {
  return detail::Convert<double>(value);
}
template <class V>
sys::Decimal ToDecimal(const V& value) {
  return detail::Convert<sys::Decimal>(value);
}
template <class V>
char16_t ToChar(const V& value) {
  return detail::Convert<char16_t>(value);
}
template <class V>
sys::DateTime ToDateTime(const V& value) {
  return detail::Convert<sys::DateTime>(value);
}
// Integers in plain decimal, booleans "True"/"False", floating numbers in the shortest text that reads
// back, date-times as "MM/dd/yyyy HH:mm:ss", any other value through its own text form ("" for none).
template <class V>
std::string ToString(const V& value) {
  return detail::Convert<std::string>(value);
}

}  // namespace Qalvi::Core::Util::ConvertInvariant
