#pragma once
// Sequence helpers over options. The flattened sequences are lazy views over the source: nothing runs
// until they are walked, and each walk passes over the source once.

#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

#include "Sdk/Core/Options/Option.h"

namespace Qalvi::Core::Util::OptionExtensions {
namespace detail {

// A lazy walk over a source that yields `project(element)` for the elements `keep` accepts. Written by
// hand rather than as standard views, which clang 14 cannot compile over libstdc++ 12. `Source` is a
// reference for a borrowed source and a value for one handed over.
template <class Source, class Keep, class Project>
class KeptProjection {
  using SourceIterator = decltype(std::ranges::begin(std::declval<const std::remove_reference_t<Source>&>()));

 public:
  KeptProjection(Source&& source, Keep keep, Project project)
      : source_(std::forward<Source>(source)), keep_(std::move(keep)), project_(std::move(project)) {}

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using reference = decltype(std::declval<const Project&>()(*std::declval<SourceIterator>()));
    using value_type = std::remove_cvref_t<reference>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;

    Iterator() = default;
    Iterator(const KeptProjection* owner, SourceIterator at) : owner_(owner), at_(at) { SkipRefused(); }
    reference operator*() const { return owner_->project_(*at_); }
    Iterator& operator++() {
      ++at_;
      SkipRefused();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void SkipRefused() {
      const auto end = std::ranges::end(owner_->source_);
      while (at_ != end && !owner_->keep_(*at_)) ++at_;
    }

    const KeptProjection* owner_ = nullptr;
    SourceIterator at_{};
  };

  Iterator begin() const { return Iterator(this, std::ranges::begin(source_)); }
  Iterator end() const { return Iterator(this, std::ranges::end(source_)); }

 private:
  Source source_;
  Keep keep_;
  Project project_;
};

template <class Source, class Keep, class Project>
KeptProjection<Source, Keep, Project> KeepAndProject(Source&& source, Keep keep, Project project) {
  return {std::forward<Source>(source), std::move(keep), std::move(project)};
}

}  // namespace detail

// The values of the set options, in order.
template <std::ranges::input_range Options>
auto Flatten(Options&& options) {
  return detail::KeepAndProject(
      std::forward<Options>(options), [](const auto& option) { return option.IsSet(); },
      [](const auto& option) -> const auto& { return option.Value(); });
}

// The key-value pairs whose option is set, with the option's value.
template <std::ranges::input_range Pairs>
auto FlattenValues(Pairs&& data) {
  return detail::KeepAndProject(
      std::forward<Pairs>(data), [](const auto& pair) { return pair.second.IsSet(); },
      [](const auto& pair) { return std::pair(pair.first, pair.second.Value()); });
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
