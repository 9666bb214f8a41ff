#include "Sdk/Core/Conversion/StringUtil.h"

#include "Base/Invariant.h"
#include "Sdk/Core/Conversion/NumberScanner.h"

namespace Qalvi::Core::Util::StringUtil {

namespace {

using Util::detail::ParseStatus;

template <class Number>
bool Accept(const Util::detail::Parsed<Number>& parsed, Number& result) {
  const bool ok = parsed.status == ParseStatus::Ok;
  result = ok ? parsed.value : Number{};
  return ok;
}

template <class Integer>
bool TryParseInteger(std::string_view s, Integer& result) {
  return Accept(Util::detail::ParseInteger<Integer>(s, IntegerStyle), result);
}

template <class Float>
bool TryParseFloating(std::string_view s, Float& result) {
  return Accept(Util::detail::ParseFloating<Float>(s, FloatStyle | AllowThousands), result);
}

}  // namespace

std::int32_t ParseInt(std::string_view s, std::int32_t defaultValue) {
  std::int32_t value = 0;
  return TryParseInteger(s, value) ? value : defaultValue;
}

float ParseFloat(std::string_view s, float defaultValue) {
  const auto parsed = Util::detail::ParseFloating<float>(s, AnyStyle);
  return parsed.status == ParseStatus::Ok ? parsed.value : defaultValue;
}

bool ParseBool(std::string_view s, bool defaultValue) {
  return sys::ParseBoolean(s).value_or(defaultValue);
}

bool TryParseInvariant(std::string_view s, std::int8_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::uint8_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::int16_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::uint16_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::int32_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::uint32_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::int64_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, std::uint64_t& result) { return TryParseInteger(s, result); }
bool TryParseInvariant(std::string_view s, float& result) { return TryParseFloating(s, result); }
bool TryParseInvariant(std::string_view s, double& result) { return TryParseFloating(s, result); }
bool TryParseInvariant(std::string_view s, sys::Decimal& result) {
  return Accept(Util::detail::ParseDecimal(s, NumberStyle), result);
}

}  // namespace Qalvi::Core::Util::StringUtil
