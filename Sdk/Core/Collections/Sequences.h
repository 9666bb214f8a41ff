#pragma once
// Sequence operations without the query library's overhead: sized collections are counted and copied
// without walking them, and at most one intermediate list is made. The pointer forms accept a missing
// sequence.

#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/OrderedMap.h"
#include "Sdk/Core/Options/Option.h"
#include "Sdk/Core/Util/MapLookup.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util::CollectionsUtil {

namespace detail {

[[noreturn]] inline void ThrowArgumentNull(const char* name) {
  throw sys::ArgumentNullException("Value cannot be null. (Parameter '" + std::string(name) + "')");
}

template <class T>
void RequireArgument(const T& argument, const char* name) {
  if (IsNone(argument)) ThrowArgumentNull(name);
}

}  // namespace detail

template <std::ranges::input_range Sequence>
std::size_t CountElements(const Sequence& enumerable) {
  if constexpr (std::ranges::sized_range<const Sequence>) {
    return std::ranges::size(enumerable);
  } else {
    return static_cast<std::size_t>(std::ranges::distance(enumerable));
  }
}
template <std::ranges::input_range Sequence>
std::size_t CountElements(const Sequence* enumerable) {
  return enumerable ? CountElements(*enumerable) : 0;
}

template <std::ranges::input_range Sequence>
bool IsEmpty(const Sequence& enumerable) {
  if constexpr (std::ranges::sized_range<const Sequence>) {
    return std::ranges::size(enumerable) == 0;
  } else {
    return std::ranges::begin(enumerable) == std::ranges::end(enumerable);
  }
}
template <std::ranges::input_range Sequence>
bool IsEmpty(const Sequence* enumerable) {
  return !enumerable || IsEmpty(*enumerable);
}

template <std::ranges::input_range Sequence>
auto ToArrayNoLinq(const Sequence& source) {
  std::vector<std::ranges::range_value_t<Sequence>> array;
  if constexpr (std::ranges::sized_range<const Sequence>) array.reserve(std::ranges::size(source));
  for (const auto& element : source) array.push_back(element);
  return array;
}
template <std::ranges::input_range Sequence>
auto ToArrayNoLinq(const Sequence* source) {
  detail::RequireArgument(source, "source");
  return ToArrayNoLinq(*source);
}

// The elements at positions index to index + count - 1, fewer when the sequence is shorter.
template <std::ranges::input_range Sequence>
auto GetRange(const Sequence& enumerable, int index, int count) {
  std::vector<std::ranges::range_value_t<Sequence>> range;
  int position = 0;
  for (const auto& element : enumerable) {
    if (position >= index && position - index < count) range.push_back(element);
    ++position;
  }
  return range;
}
// A list's own range, which refuses arguments outside it.
template <class T>
std::vector<T> GetRange(const std::vector<T>& list, int index, int count) {
  if (index < 0 || count < 0) {
    throw sys::ArgumentOutOfRangeException(std::string("Non-negative number required. (Parameter '") +
                                           (index < 0 ? "index" : "count") + "')");
  }
  const auto start = static_cast<std::size_t>(index);
  if (start > list.size() || list.size() - start < static_cast<std::size_t>(count)) {
    throw sys::ArgumentException(
        "Offset and length were out of bounds for the array or count is greater than the number of elements from "
        "index to the end of the source collection.");
  }
  return std::vector<T>(list.begin() + index, list.begin() + index + count);
}

// The first element that no later one compares strictly below (`comparison` answers a negative number
// for "less"); empty for an empty sequence.
template <std::ranges::input_range Sequence, class Comparison>
auto MinNoLinq(const Sequence& source, const Comparison& comparison) {
  detail::RequireArgument(comparison, "comparison");
  using Element = std::ranges::range_value_t<Sequence>;
  auto it = std::ranges::begin(source);
  const auto end = std::ranges::end(source);
  if (it == end) return Option<Element>::None();
  Element minimum = *it;
  for (++it; it != end; ++it) {
    if (comparison(*it, minimum) < 0) minimum = *it;
  }
  return Option<Element>::Some(std::move(minimum));
}
template <std::ranges::input_range Sequence, class Comparison>
auto MinNoLinq(const Sequence* source, const Comparison& comparison) {
  detail::RequireArgument(source, "source");
  return MinNoLinq(*source, comparison);
}

// A new map with every key of `source` and `lambda` of its value.
template <class K, class V, class Hash, class Lambda>
auto MapValues(const sys::OrderedMap<K, V, Hash>& source, const Lambda& lambda) {
  detail::RequireArgument(lambda, "lambda");
  sys::OrderedMap<K, std::invoke_result_t<const Lambda&, const V&>, Hash> mapped;
  for (const auto& [key, value] : source) mapped.Add(key, lambda(value));
  return mapped;
}
// With the given key hashing and comparison.
template <class K, class V, class Hash, class Equal, class Allocator, class Lambda>
auto MapValues(const std::unordered_map<K, V, Hash, Equal, Allocator>& source, const Lambda& lambda, Hash hash = {},
               Equal equal = {}) {
  detail::RequireArgument(lambda, "lambda");
  std::unordered_map<K, std::invoke_result_t<const Lambda&, const V&>, Hash, Equal> mapped(source.size(), hash, equal);
  for (const auto& [key, value] : source) mapped.emplace(key, lambda(value));
  return mapped;
}
template <class Map, class Lambda>
auto MapValues(const Map* source, const Lambda& lambda) {
  detail::RequireArgument(source, "source");
  return MapValues(*source, lambda);
}

// The same count and every key of the first in the second with an equal value.
template <KeyedMap Map>
bool SameContents(const Map& dict1, const Map& dict2) {
  if (CountElements(dict1) != CountElements(dict2)) return false;
  for (const auto& [key, value] : dict1) {
    const auto* other = LookUp(dict2, key);
    if (!other || !(*other == value)) return false;
  }
  return true;
}
// Two missing maps are the same; one missing map is not.
template <KeyedMap Map>
bool SameContents(const Map* dict1, const Map* dict2) {
  if (!dict1 || !dict2) return !dict1 && !dict2;
  return SameContents(*dict1, *dict2);
}

template <std::ranges::input_range First, std::ranges::input_range Second>
bool SequenceEqual(const First& seq1, const Second& seq2) {
  auto left = std::ranges::begin(seq1);
  auto right = std::ranges::begin(seq2);
  for (; left != std::ranges::end(seq1) && right != std::ranges::end(seq2); ++left, ++right) {
    if (!(*left == *right)) return false;
  }
  return left == std::ranges::end(seq1) && right == std::ranges::end(seq2);
}

// A sequence of exactly one element.
template <class T>
std::array<T, 1> Yield(T value) {
  return {std::move(value)};
}

}  // namespace Qalvi::Core::Util::CollectionsUtil
