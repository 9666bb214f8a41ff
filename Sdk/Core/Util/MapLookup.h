#pragma once
// One way to look a key up in the map kinds the core accepts: sys::OrderedMap and the standard maps.

#include <type_traits>

#include "Base/OrderedMap.h"

namespace Qalvi::Core::Util {

// sys::OrderedMap or a standard map.
template <class Map>
concept KeyedMap = requires {
  typename Map::key_type;
  typename Map::mapped_type;
};

template <class Map>
using MapValue = typename std::remove_cvref_t<Map>::mapped_type;

// The stored value, or nullptr when the key is absent.
template <class K, class V, class Hash, class Key>
const V* LookUp(const sys::OrderedMap<K, V, Hash>& map, const Key& key) {
  return map.Find(K(key));
}

template <class Map, class Key>
const typename Map::mapped_type* LookUp(const Map& map, const Key& key) {
  const auto found = map.find(typename Map::key_type(key));
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace Qalvi::Core::Util
