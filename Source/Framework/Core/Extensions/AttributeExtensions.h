#pragma once
// Attributes of a type, declared as `static constexpr std::tuple attributes{…}` in the type; a
// derived type without its own declaration sees its base's.

#include <tuple>
#include <type_traits>

namespace TovelGames::Framework::Core {

struct AttributeExtensions {
  // `selector` applied to the first attribute of kind TAttribute on Type; TValue{} when there is none.
  template <class TAttribute, class TValue, class Type, class Selector>
  static TValue GetAttributeValue(Selector selector) {
    if constexpr (requires { Type::attributes; }) {
      return std::apply([&](const auto&... attribute) { return FirstOf<TAttribute, TValue>(selector, attribute...); },
                        Type::attributes);
    } else {
      return TValue{};
    }
  }

 private:
  template <class TAttribute, class TValue, class Selector, class First, class... Rest>
  static TValue FirstOf(Selector& selector, const First& first, const Rest&... rest) {
    if constexpr (std::is_same_v<First, TAttribute>) {
      return selector(first);
    } else {
      return FirstOf<TAttribute, TValue>(selector, rest...);
    }
  }
  template <class TAttribute, class TValue, class Selector>
  static TValue FirstOf(Selector&) {
    return TValue{};
  }
};

}  // namespace TovelGames::Framework::Core
