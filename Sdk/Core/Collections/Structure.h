/*
 * Builds the text by appending to one string. AppendValue picks the form of a value at compile
 * time and calls GetContentsAsString or GetCollectionAsString for containers, which call it again
 * for each key, value or element. The overloads that return a string only supply the buffer.
 */
#pragma once
// Copies of loose structures and their text for logs:
//   { a = 1, b = [ x, null ] }
// Text values print unchanged, nested maps and lists recursively, none as "null", anything else in its
// invariant text.

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"
#include "Sdk/Core/Util/MapLookup.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util::CollectionsUtil {

// Nested loose maps and lists are cloned too; every other value is shared.
LooseMapPtr CloneDictionary(const LooseMap& dict);
LooseListPtr CloneList(const LooseList& list);

// Shares ownership of the same map and copies nothing, so changes made through a non-const pointer
// stay visible here.
template <class Map>
std::shared_ptr<const Map> AsReadOnly(std::shared_ptr<Map> dictionary) {
  return dictionary;
}

namespace detail {
void AppendObject(std::string& builder, const sys::Object& value);
}  // namespace detail

// Declared ahead of AppendValue, which calls both container writers before their definitions.
template <KeyedMap Map>
void GetContentsAsString(std::string& builder, const Map& dict);
template <std::ranges::input_range Collection>
void GetCollectionAsString(std::string& builder, const Collection& collection);

namespace detail {

// The order of tests matters: text is also a range of characters and a map is also a range of
// pairs, so each must be caught before the range branch.
template <class V>
void AppendValue(std::string& builder, const V& value) {
  if constexpr (std::is_same_v<V, sys::Object>) {
    AppendObject(builder, value);
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    builder += std::string_view(value);
  } else if constexpr (KeyedMap<V>) {
    GetContentsAsString(builder, value);
  } else if constexpr (std::ranges::input_range<V>) {
    GetCollectionAsString(builder, value);
  } else if (IsNone(value)) {
    builder += "null";
  } else if constexpr (requires { typename V::element_type; }) {
    // Smart pointers print what they point to. The none test above has already taken the null
    // ones.
    AppendValue(builder, *value);
  } else {
    builder += ConvertInvariant::ToString(value);
  }
}

}  // namespace detail

template <KeyedMap Map>
void GetContentsAsString(std::string& builder, const Map& dict) {
  builder += "{ ";
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first) builder += ", ";
    first = false;
    detail::AppendValue(builder, key);
    builder += " = ";
    detail::AppendValue(builder, value);
  }
  // Both brackets carry their own blank, so an empty map prints as "{  }" with two blanks.
  builder += " }";
}

template <std::ranges::input_range Collection>
void GetCollectionAsString(std::string& builder, const Collection& collection) {
  builder += "[ ";
  bool first = true;
  for (const auto& element : collection) {
    if (!first) builder += ", ";
    first = false;
    detail::AppendValue(builder, element);
  }
  builder += " ]";
}

template <KeyedMap Map>
std::string GetContentsAsString(const Map& dict) {
  std::string text;
  GetContentsAsString(text, dict);
  return text;
}

template <std::ranges::input_range Collection>
std::string GetCollectionAsString(const Collection& collection) {
  std::string text;
  GetCollectionAsString(text, collection);
  return text;
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
