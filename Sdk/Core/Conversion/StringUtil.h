#pragma once
// Invariant formatting and parsing that never raises for bad text: parsers answer a default or false.

#include <cstdint>
#include <string>
#include <string_view>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Base/Object.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"

namespace Qalvi::Core::Util::StringUtil {

template <class V>
std::string ToStringInvariant(const V& o) {
  return ConvertInvariant::ToString(o);
}

// The value under a format such as "0.00" or "F2"; a none value raises ArgumentNullException.
template <class V>
std::string ToStringInvariant(const V& formattable, std::string_view format) {
  const sys::Object value(formattable);
  if (value.IsNull()) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'formattable')");
  return value.ToString(format);
}

// Blanks around, a leading sign and digits; `defaultValue` for anything else or out of range.
std::int32_t ParseInt(std::string_view s, std::int32_t defaultValue);
// Every numeric form: blanks, a leading or trailing sign, parentheses for negative, decimal point,
// group separators, exponent and currency symbol.
float ParseFloat(std::string_view s, float defaultValue);
// "True" or "False" in any letter case, blanks around allowed.
bool ParseBool(std::string_view s, bool defaultValue);

// Integers in the integer style; single and double also with a decimal point, group separators and an
// exponent; decimal with a decimal point, group separators and a leading or trailing sign. False with
// zero for anything else.
bool TryParseInvariant(std::string_view s, std::int8_t& result);
bool TryParseInvariant(std::string_view s, std::uint8_t& result);
bool TryParseInvariant(std::string_view s, std::int16_t& result);
bool TryParseInvariant(std::string_view s, std::uint16_t& result);
bool TryParseInvariant(std::string_view s, std::int32_t& result);
bool TryParseInvariant(std::string_view s, std::uint32_t& result);
bool TryParseInvariant(std::string_view s, std::int64_t& result);
bool TryParseInvariant(std::string_view s, std::uint64_t& result);
bool TryParseInvariant(std::string_view s, float& result);
bool TryParseInvariant(std::string_view s, double& result);
bool TryParseInvariant(std::string_view s, sys::Decimal& result);

}  // namespace Qalvi::Core::Util::StringUtil
