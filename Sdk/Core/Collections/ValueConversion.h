#pragma once
// Converting loose values to a wanted type: the invariant conversions for the primitive targets, a type
// test for every other target.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"

namespace Qalvi::Core::Util::CollectionsUtil {

namespace detail {

template <class T>
constexpr bool kConvertible =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, bool> ||
    std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

template <class T>
T ConvertInvariantTo(const sys::Object& value) {
  if constexpr (std::is_same_v<T, std::int32_t>)
    return ConvertInvariant::ToInt32(value);
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return ConvertInvariant::ToInt64(value);
  else if constexpr (std::is_same_v<T, bool>)
    return ConvertInvariant::ToBoolean(value);
  else if constexpr (std::is_same_v<T, double>)
    return ConvertInvariant::ToDouble(value);
  else if constexpr (std::is_same_v<T, float>)
    return ConvertInvariant::ToSingle(value);
  else
    return ConvertInvariant::ToString(value);
}

}  // namespace detail

// Object: the value unchanged. 32- and 64-bit integers, booleans, doubles, singles and text: the
// invariant conversion (none converts to 0, false or ""). Any other type: only a value of that type.
// A conversion error is rethrown when `throwOnError`, else the result is T's zero and the answer false.
template <class T>
bool ConvertValue(const sys::Object& obj, bool throwOnError, T& result) {
  if constexpr (std::is_same_v<T, sys::Object>) {
    result = obj;
    return true;
  } else if constexpr (detail::kConvertible<T>) {
    try {
      result = detail::ConvertInvariantTo<T>(obj);
      return true;
    } catch (const std::exception&) {
      if (throwOnError) throw;
      result = T{};
      return false;
    }
  } else {
    const T* held = obj.As<T>();
    result = held ? *held : T{};
    return held != nullptr;
  }
}

// Converts through `convertFunc`, with the same error rule.
template <class T, class ConvertFunc>
bool ConvertValue(const sys::Object& obj, bool throwOnError, ConvertFunc&& convertFunc, T& result) {
  try {
    result = std::forward<ConvertFunc>(convertFunc)(obj);
    return true;
  } catch (const std::exception&) {
    if (throwOnError) throw;
    result = T{};
    return false;
  }
}

// None for a missing list; else each element that converts, in order.
template <class T>
std::optional<std::vector<T>> ListObjectToListT(const LooseList* objList, bool throwOnError) {
  if (!objList) return std::nullopt;
  std::vector<T> converted;
  converted.reserve(objList->size());
  for (const sys::Object& element : *objList) {
    T value{};
    if (ConvertValue(element, throwOnError, value)) converted.push_back(std::move(value));
  }
  return converted;
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
