#pragma once
// Iteration that skips none values, and on loose data the values that do not convert to the wanted
// type. A missing action does nothing (a logged precondition failure); an error raised by the action
// ends the iteration and reaches the caller.

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Collections/ValueConversion.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Util/MapLookup.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util::CollectionsUtil {

// Every entry whose value is not none.
template <KeyedMap Map>
void SafeForEach(const Map& dict,
                 const std::type_identity_t<std::function<void(const std::string&, const MapValue<Map>&)>>& action) {
  if (!ErrorHandling::Preconditions::NotNull(action)) return;
  for (const auto& [key, value] : dict) {
    if (!IsNone(value)) action(key, value);
  }
}

// Every entry whose value is not none and converts to T.
template <class T>
void SafeForEach(const LooseMap& dict,
                 const std::type_identity_t<std::function<void(const std::string&, const T&)>>& action) {
  if (!ErrorHandling::Preconditions::NotNull(action)) return;
  for (const auto& [key, value] : dict) {
    T converted{};
    if (!value.IsNull() && ConvertValue(value, false, converted)) action(key, converted);
  }
}

// Every element that is not none, in index order.
template <class T>
void SafeForEach(const std::vector<T>& list, const std::type_identity_t<std::function<void(const T&)>>& action) {
  if (!ErrorHandling::Preconditions::NotNull(action)) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!IsNone(list[i])) action(list[i]);
  }
}

// Every element that is not none and converts to T.
template <class T>
requires(!std::is_same_v<T, sys::Object>) void SafeForEach(
    const LooseList& list, const std::type_identity_t<std::function<void(const T&)>>& action) {
  if (!ErrorHandling::Preconditions::NotNull(action)) return;
  for (const sys::Object& element : list) {
    T converted{};
    if (!element.IsNull() && ConvertValue(element, false, converted)) action(converted);
  }
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
