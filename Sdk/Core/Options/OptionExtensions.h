#pragma once
// Sequence helpers over options. The flattened sequences are lazy views over the source: nothing runs
// until they are walked, and each walk passes over the source once.

#include <iterator>
#include <ranges>
#include <utility>

#include "Sdk/Core/Options/Option.h"

namespace Qalvi::Core::Util::OptionExtensions {

// The values of the set options, in order.
template <std::ranges::viewable_range Options>
auto Flatten(Options&& options) {
  return std::forward<Options>(options) | std::views::filter([](const auto& option) { return option.IsSet(); }) |
         std::views::transform([](const auto& option) -> const auto& { return option.Value(); });
}

// The key-value pairs whose option is set, with the option's value.
template <std::ranges::viewable_range Pairs>
auto FlattenValues(Pairs&& data) {
  return std::forward<Pairs>(data) | std::views::filter([](const auto& pair) { return pair.second.IsSet(); }) |
         std::views::transform([](const auto& pair) { return std::pair(pair.first, pair.second.Value()); });
}

// Empty for an empty collection; else Create of the first element (a none first element gives empty).
template <std::ranges::input_range Collection>
auto FirstOption(const Collection& collection) {
  using Element = Option<std::ranges::range_value_t<Collection>>;
  auto first = std::ranges::begin(collection);
  return first == std::ranges::end(collection) ? Element::None() : Element::Create(*first);
}

template <std::ranges::input_range Collection>
auto FirstOption(const Collection* collection) {
  using Element = Option<std::ranges::range_value_t<Collection>>;
  return collection ? FirstOption(*collection) : Element::None();
}

}  // namespace Qalvi::Core::Util::OptionExtensions
