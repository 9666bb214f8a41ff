#pragma once
// An ordered list of key-value pairs: duplicates allowed, insertion order kept, every list operation.

#include <utility>
#include <vector>

namespace Qalvi::Core::Util {

template <class TKey, class TValue>
class KeyValueList : public std::vector<std::pair<TKey, TValue>> {
 public:
  void Add(TKey key, TValue value) { this->emplace_back(std::move(key), std::move(value)); }
};

}  // namespace Qalvi::Core::Util
