#pragma once
// Lookups that treat a missing key and a default-valued entry alike.

#include <map>

namespace TovelGames::Framework::Core {

struct DictionaryExtensions {
  // The stored value, or `optional` when the key is missing or holds T's default value.
  template <class Map, class Key, class T = typename Map::mapped_type>
  static T Get(const Map& dictionary, const Key& key, T optional = T{}) {
    auto found = dictionary.find(key);
    if (found == dictionary.end() || found->second == T{}) return optional;
    return found->second;
  }
};

}  // namespace TovelGames::Framework::Core
