#pragma once
// Typed reads from maps that never raise for missing or bad data: each answers the default when the
// key is missing, maps to none, or (on a loose map) its value does not convert. On a loose map the
// value goes through the invariant conversions (text is parsed, other widths converted, floating
// values rounded to nearest with ties to even); on a typed map the stored value is returned as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Base/Object.h"
#include "Base/OrderedMap.h"
#include "Base/TypeName.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Collections/ValueConversion.h"
#include "Sdk/Core/Util/MapLookup.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util::CollectionsUtil {

// A map from text to one value type: not a loose map.
template <class Map, class Value>
concept TypedMapOf = KeyedMap<Map> && !std::is_same_v<Map, LooseMap> && std::is_same_v<MapValue<Map>, Value>;

template <class Map>
concept TypedMap = KeyedMap<Map> && !std::is_same_v<Map, LooseMap>;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class Map>
concept TypedMapOfLists = TypedMap<Map> && IsVector<MapValue<Map>>::value;

namespace detail {

// The stored value when the key is present, else the default.
template <class Map>
MapValue<Map> StoredOr(const Map& dict, std::string_view key, MapValue<Map> defaultValue) {
  const auto* stored = LookUp(dict, key);
  return stored ? *stored : defaultValue;
}

// Also the default for a stored none.
template <class Map>
MapValue<Map> PresentOr(const Map& dict, std::string_view key, MapValue<Map> defaultValue) {
  const auto* stored = LookUp(dict, key);
  return stored && !IsNone(*stored) ? *stored : defaultValue;
}

// The loose value of the key; none when missing.
inline const sys::Object* LooseValue(const LooseMap& dict, std::string_view key) {
  const sys::Object* value = LookUp(dict, key);
  return value && !value->IsNull() ? value : nullptr;
}

// The converted value of a present key; none when missing, none or not convertible.
template <class T, class Convert>
std::optional<T> Converted(const LooseMap& dict, std::string_view key, Convert convert) {
  const sys::Object* value = LooseValue(dict, key);
  if (!value) return std::nullopt;
  try {
    return convert(*value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace detail

std::int64_t GetLong(const LooseMap& dict, std::string_view key, std::int64_t defaultValue);
double GetDouble(const LooseMap& dict, std::string_view key, double defaultValue);
// GetDouble narrowed to single.
float GetFloat(const LooseMap& dict, std::string_view key, float defaultValue);
bool GetBool(const LooseMap& dict, std::string_view key, bool defaultValue);
std::int32_t GetInt(const LooseMap& dict, std::string_view key, std::int32_t defaultValue);
sys::Decimal GetDecimal(const LooseMap& dict, std::string_view key, sys::Decimal defaultValue);

std::optional<std::int64_t> GetNullableLong(const LooseMap& dict, std::string_view key,
                                            std::optional<std::int64_t> defaultValue = std::nullopt);
std::optional<std::int32_t> GetNullableInt(const LooseMap& dict, std::string_view key,
                                           std::optional<std::int32_t> defaultValue = std::nullopt);
std::optional<bool> GetNullableBool(const LooseMap& dict, std::string_view key,
                                    std::optional<bool> defaultValue = std::nullopt);

sys::Object GetObject(const LooseMap& dict, std::string_view key, sys::Object defaultValue);
// The value's invariant text.
std::string GetString(const LooseMap& dict, std::string_view key, std::string defaultValue);
// A nested loose map only; anything else gives the default.
LooseMapPtr GetDictionary(const LooseMap& dict, std::string_view key, LooseMapPtr defaultValue);
// A new empty map when there is no nested map.
LooseMapPtr GetDictionaryOrDefault(const LooseMap& dict, std::string_view key);
// A nested loose list only.
LooseListPtr GetList(const LooseMap& dict, std::string_view key, LooseListPtr defaultValue);

// The stored value when it is a T (no conversion).
template <class T>
T GetOrDefault(const LooseMap& dict, std::string_view key, T defaultValue) {
  const sys::Object* value = detail::LooseValue(dict, key);
  const T* held = value ? value->As<T>() : nullptr;
  return held ? *held : defaultValue;
}

// Every entry of the nested map as a T (InvalidCastException for a value of another type), or an empty
// map when there is no nested map.
template <class T>
sys::OrderedMap<std::string, T> GetDictionaryOrDefault(const LooseMap& dict, std::string_view key) {
  sys::OrderedMap<std::string, T> typed;
  const LooseMapPtr nested = GetDictionary(dict, key, nullptr);
  if (!nested) return typed;
  for (const auto& [entryKey, value] : *nested) {
    if constexpr (std::is_same_v<T, sys::Object>) {
      typed.Add(entryKey, value);
    } else if (const T* held = value.template As<T>()) {
      typed.Add(entryKey, *held);
    } else if (value.IsNull() && (NullableValue<T> || IsOptional<T>::value)) {
      typed.Add(entryKey, T{});
    } else {
      throw sys::InvalidCastException("Unable to cast object of type '" + value.TypeFullName() + "' to type '" +
                                      sys::TypeName<T>() + "'.");
    }
  }
  return typed;
}

// The nested list with each element that converts to T, or the default when there is no list.
template <class T>
std::vector<T> GetList(const LooseMap& dict, std::string_view key, std::vector<T> defaultValue) {
  const LooseListPtr list = GetList(dict, key, nullptr);
  return list ? *ListObjectToListT<T>(list.get(), false) : std::move(defaultValue);
}

template <class T>
std::vector<T> GetListOrDefault(const LooseMap& dict, std::string_view key) {
  return GetList<T>(dict, key, {});
}

// Typed maps: the stored value or the default, no conversion.
template <TypedMapOf<std::int64_t> Map>
std::int64_t GetLong(const Map& dict, std::string_view key, std::int64_t defaultValue) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<double> Map>
double GetDouble(const Map& dict, std::string_view key, double defaultValue) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<float> Map>
float GetFloat(const Map& dict, std::string_view key, float defaultValue) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<bool> Map>
bool GetBool(const Map& dict, std::string_view key, bool defaultValue) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<std::int32_t> Map>
std::int32_t GetInt(const Map& dict, std::string_view key, std::int32_t defaultValue) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<sys::Decimal> Map>
sys::Decimal GetDecimal(const Map& dict, std::string_view key, sys::Decimal defaultValue) {
  return detail::StoredOr(dict, key, defaultValue);
}
// The stored optional, which may itself be empty.
template <TypedMapOf<std::optional<std::int64_t>> Map>
std::optional<std::int64_t> GetNullableLong(const Map& dict, std::string_view key,
                                            std::optional<std::int64_t> defaultValue = std::nullopt) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<std::optional<std::int32_t>> Map>
std::optional<std::int32_t> GetNullableInt(const Map& dict, std::string_view key,
                                           std::optional<std::int32_t> defaultValue = std::nullopt) {
  return detail::StoredOr(dict, key, defaultValue);
}
template <TypedMapOf<std::optional<bool>> Map>
std::optional<bool> GetNullableBool(const Map& dict, std::string_view key,
                                    std::optional<bool> defaultValue = std::nullopt) {
  return detail::StoredOr(dict, key, defaultValue);
}
// The stored value when present and not none.
template <TypedMap Map>
MapValue<Map> GetObject(const Map& dict, std::string_view key, MapValue<Map> defaultValue) {
  return detail::PresentOr(dict, key, std::move(defaultValue));
}
template <TypedMap Map>
MapValue<Map> GetOrDefault(const Map& dict, std::string_view key, MapValue<Map> defaultValue) {
  return detail::PresentOr(dict, key, std::move(defaultValue));
}
template <TypedMapOfLists Map>
MapValue<Map> GetList(const Map& dict, std::string_view key, MapValue<Map> defaultValue) {
  return detail::StoredOr(dict, key, std::move(defaultValue));
}
template <TypedMapOfLists Map>
MapValue<Map> GetListOrDefault(const Map& dict, std::string_view key) {
  return detail::StoredOr(dict, key, {});
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
