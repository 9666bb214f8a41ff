/*
 * Reads one key of a loose map as a plain type. Numeric and boolean reads end in
 * detail::Converted, which turns a missing key, a stored none and a std::exception from the
 * conversion alike into an empty optional, so all three give the default. Text, object and nested
 * reads work on the stored value itself.
 */
#include "Sdk/Core/Collections/Getters.h"

#include "Sdk/Core/Conversion/ConvertInvariant.h"
#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::Core::Util::CollectionsUtil {

namespace {

// T is deduced from both the default and the converter, so the two must agree exactly. A converted
// 0 or false is a value and does not give way to the default.
template <class T>
T ConvertedOr(const LooseMap& dict, std::string_view key, T defaultValue, T (*convert)(const sys::Object&)) {
  return detail::Converted<T>(dict, key, convert).value_or(defaultValue);
}

}  // namespace

std::int64_t GetLong(const LooseMap& dict, std::string_view key, std::int64_t defaultValue) {
  return ConvertedOr(dict, key, defaultValue, &ConvertInvariant::ToInt64<sys::Object>);
}

double GetDouble(const LooseMap& dict, std::string_view key, double defaultValue) {
  return ConvertedOr(dict, key, defaultValue, &ConvertInvariant::ToDouble<sys::Object>);
}

float GetFloat(const LooseMap& dict, std::string_view key, float defaultValue) {
  // The float default widens to double exactly, so it survives the round trip; a stored value is
  // rounded twice, first to double and then to float.
  return static_cast<float>(GetDouble(dict, key, defaultValue));
}

bool GetBool(const LooseMap& dict, std::string_view key, bool defaultValue) {
  return ConvertedOr(dict, key, defaultValue, &ConvertInvariant::ToBoolean<sys::Object>);
}

std::int32_t GetInt(const LooseMap& dict, std::string_view key, std::int32_t defaultValue) {
  return ConvertedOr(dict, key, defaultValue, &ConvertInvariant::ToInt32<sys::Object>);
}

sys::Decimal GetDecimal(const LooseMap& dict, std::string_view key, sys::Decimal defaultValue) {
  return ConvertedOr(dict, key, defaultValue, &ConvertInvariant::ToDecimal<sys::Object>);
}

std::optional<std::int64_t> GetNullableLong(const LooseMap& dict, std::string_view key,
                                            std::optional<std::int64_t> defaultValue) {
  const auto value = detail::Converted<std::int64_t>(dict, key, &ConvertInvariant::ToInt64<sys::Object>);
  // Tests the optional, not the number: a stored 0 is returned. value_or would yield a plain
  // number and could not pass on an empty default.
  return value ? value : defaultValue;
}

std::optional<std::int32_t> GetNullableInt(const LooseMap& dict, std::string_view key,
                                           std::optional<std::int32_t> defaultValue) {
  const auto value = detail::Converted<std::int32_t>(dict, key, &ConvertInvariant::ToInt32<sys::Object>);
  return value ? value : defaultValue;
}

std::optional<bool> GetNullableBool(const LooseMap& dict, std::string_view key, std::optional<bool> defaultValue) {
  const auto value = detail::Converted<bool>(dict, key, &ConvertInvariant::ToBoolean<sys::Object>);
  // With a stored false and a default of true this answers false, since the optional holds a
  // value.
  return value ? value : defaultValue;
}

sys::Object GetObject(const LooseMap& dict, std::string_view key, sys::Object defaultValue) {
  const sys::Object* value = detail::LooseValue(dict, key);
  return value ? *value : defaultValue;
}

std::string GetString(const LooseMap& dict, std::string_view key, std::string defaultValue) {
  const sys::Object* value = detail::LooseValue(dict, key);
  // No catch here, unlike the numeric reads: an exception from the text conversion would reach the
  // caller.
  return value ? StringUtil::ToStringInvariant(*value) : defaultValue;
}

LooseMapPtr GetDictionary(const LooseMap& dict, std::string_view key, LooseMapPtr defaultValue) {
  LooseMapPtr nested = GetOrDefault<LooseMapPtr>(dict, key, nullptr);
  // A null pointer covers a missing key, another type and a stored null pointer. A map that is
  // found is shared with dict, so changes to it show there.
  return nested ? nested : defaultValue;
}

LooseMapPtr GetDictionaryOrDefault(const LooseMap& dict, std::string_view key) {
  // The new map is not added to dict, so entries written to it are not seen there.
  return GetDictionary(dict, key, std::make_shared<LooseMap>());
}

LooseListPtr GetList(const LooseMap& dict, std::string_view key, LooseListPtr defaultValue) {
  LooseListPtr nested = GetOrDefault<LooseListPtr>(dict, key, nullptr);
  // An empty stored list is still returned; only a null pointer gives the default.
  return nested ? nested : defaultValue;
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
