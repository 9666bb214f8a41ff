/*
 * Reads go through StoredOrThrow, which looks the key up once and raises on a missing key or a
 * none value. The loose overloads then test or convert the type held in the sys::Object, while the
 * typed overloads are picked by a constraint on the map's value type and need no type test.
 * Nothing is cached or changed, so a failed read leaves the map as it was.
 */
#pragma once
// Typed reads that insist: a missing key, a none value or a value of the wrong type raises a plain
// sys::Exception naming the key, and conversion errors of the numeric reads propagate unchanged.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Base/Object.h"
#include "Base/TypeName.h"
#include "Sdk/Core/Collections/Getters.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Collections/ValueConversion.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"

namespace Qalvi::Core::Util::CollectionsUtil {

namespace detail {

// These must not return: the callers go on to dereference a pointer that is null exactly when one
// of them was called.
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowNullValue(std::string_view key);
[[noreturn]] void ThrowWrongType(std::string_view key, const std::string& typeName, const sys::Object& value);

// The result refers to the value inside the map, so it is valid only while the map and that entry
// live.
template <class Map>
const MapValue<Map>& StoredOrThrow(const Map& dict, std::string_view key) {
  const auto* stored = LookUp(dict, key);
  if (!stored) ThrowMissingKey(key);
  // Follows the missing-key test because it dereferences the pointer, and keeps an absent key
  // apart from a key stored with none.
  if (IsNone(*stored)) ThrowNullValue(key);
  return *stored;
}

}  // namespace detail

// The value as a T; T = sys::Object takes any value that is not none.
template <class T>
T GetObjectOrThrow(const LooseMap& dict, std::string_view key) {
  const sys::Object& value = detail::StoredOrThrow(dict, key);
  if constexpr (std::is_same_v<T, sys::Object>) {
    return value;
  } else {
    // A type test, not a conversion. A held smart pointer that is itself null still passes it.
    const T* held = value.As<T>();
    if (!held) detail::ThrowWrongType(key, sys::TypeName<T>(), value);
    return *held;
  }
}

std::int64_t GetLongOrThrow(const LooseMap& dict, std::string_view key);
double GetDoubleOrThrow(const LooseMap& dict, std::string_view key);
float GetFloatOrThrow(const LooseMap& dict, std::string_view key);
bool GetBoolOrThrow(const LooseMap& dict, std::string_view key);
std::int32_t GetIntOrThrow(const LooseMap& dict, std::string_view key);
sys::Decimal GetDecimalOrThrow(const LooseMap& dict, std::string_view key);
std::string GetStringOrThrow(const LooseMap& dict, std::string_view key);
LooseMapPtr GetDictionaryOrThrow(const LooseMap& dict, std::string_view key);

// The nested list converted element by element; conversion errors propagate.
template <class T>
std::vector<T> GetListOrThrow(const LooseMap& dict, std::string_view key) {
  const LooseListPtr list = GetObjectOrThrow<LooseListPtr>(dict, key);
  // The stored object can be non-none and yet hold a null list pointer. Stopping here also
  // guarantees that the optional dereferenced below has a value.
  if (!list) detail::ThrowNullValue(key);
  // A none element becomes T's zero for the primitive targets, so [ 1, none, "3" ] read as 32-bit
  // integers gives 1, 0, 3.
  return *ListObjectToListT<T>(list.get(), true);
}

// Typed maps: the stored value.
template <TypedMap Map>
const MapValue<Map>& GetObjectOrThrow(const Map& dict, std::string_view key) {
  // Returns a reference into the map, unlike the scalar getters below, which copy.
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<std::int64_t> Map>
std::int64_t GetLongOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<double> Map>
double GetDoubleOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<float> Map>
float GetFloatOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<bool> Map>
bool GetBoolOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<std::int32_t> Map>
std::int32_t GetIntOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<sys::Decimal> Map>
sys::Decimal GetDecimalOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}
template <TypedMapOf<std::string> Map>
std::string GetStringOrThrow(const Map& dict, std::string_view key) {
  return ConvertInvariant::ToString(detail::StoredOrThrow(dict, key));
}
template <TypedMapOfLists Map>
const MapValue<Map>& GetListOrThrow(const Map& dict, std::string_view key) {
  return detail::StoredOrThrow(dict, key);
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
