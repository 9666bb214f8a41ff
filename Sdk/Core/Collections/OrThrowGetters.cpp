/*
 * Reads that insist on a value: each gets the entry through GetObjectOrThrow and, for plain types,
 * converts it with no catch, so a failed conversion reaches the caller instead of becoming a
 * default. The detail functions build the error texts, which name the key.
 */
#include "Sdk/Core/Collections/OrThrowGetters.h"

namespace Qalvi::Core::Util::CollectionsUtil {

namespace detail {

void ThrowMissingKey(std::string_view key) {
  // The view is copied into a std::string because the text is joined with +.
  throw sys::Exception("The given dictionary does not have an entry for " + std::string(key));
}

void ThrowNullValue(std::string_view key) {
  throw sys::Exception("The value for " + std::string(key) + " in the dictionary was null.");
}

// The message holds the value's own text besides both type names, so logging it logs the data too.
void ThrowWrongType(std::string_view key, const std::string& typeName, const sys::Object& value) {
  throw sys::Exception("The value for " + std::string(key) + " is not of type " + typeName + ": " + value.ToString() +
                       ", actual type: " + value.TypeFullName());
}

}  // namespace detail

std::int64_t GetLongOrThrow(const LooseMap& dict, std::string_view key) {
  // Asks for the loose value as it is and leaves the choice of type to the conversion.
  return ConvertInvariant::ToInt64(GetObjectOrThrow<sys::Object>(dict, key));
}

double GetDoubleOrThrow(const LooseMap& dict, std::string_view key) {
  return ConvertInvariant::ToDouble(GetObjectOrThrow<sys::Object>(dict, key));
}

float GetFloatOrThrow(const LooseMap& dict, std::string_view key) {
  return static_cast<float>(GetDoubleOrThrow(dict, key));
}

bool GetBoolOrThrow(const LooseMap& dict, std::string_view key) {
  return ConvertInvariant::ToBoolean(GetObjectOrThrow<sys::Object>(dict, key));
}

std::int32_t GetIntOrThrow(const LooseMap& dict, std::string_view key) {
  return ConvertInvariant::ToInt32(GetObjectOrThrow<sys::Object>(dict, key));
}

sys::Decimal GetDecimalOrThrow(const LooseMap& dict, std::string_view key) {
  return ConvertInvariant::ToDecimal(GetObjectOrThrow<sys::Object>(dict, key));
}

std::string GetStringOrThrow(const LooseMap& dict, std::string_view key) {
  return ConvertInvariant::ToString(GetObjectOrThrow<sys::Object>(dict, key));
}

LooseMapPtr GetDictionaryOrThrow(const LooseMap& dict, std::string_view key) {
  LooseMapPtr nested = GetObjectOrThrow<LooseMapPtr>(dict, key);
  // A stored pointer can itself be null; raising here means callers may dereference the result.
  if (!nested) detail::ThrowNullValue(key);
  return nested;
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
