#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

namespace TovelGames::Framework::Core {

template <class TKey, class TValue>
struct DataObject {
  TKey Key;
  TValue Value;
};

// A named map of key-value pairs.
template <class TKey, class TValue>
class KeyValueContainer {
 public:
  KeyValueContainer() = default;
  explicit KeyValueContainer(std::string containerKey) : containerKey_(std::move(containerKey)) {}

  const std::string& ContainerKey() const { return containerKey_; }
  void SetContainerKey(std::string containerKey) { containerKey_ = std::move(containerKey); }

  // The stored value, or the empty value when there is none.
  TValue Get(const TKey& key) const {
    const auto found = map_.find(key);
    return found == map_.end() ? TValue{} : found->second.Value;
  }

  // Adds a new key; an existing key gets the new value only when updateIfExists is set.
  void Put(const TKey& key, TValue value, bool updateIfExists) {
    const auto found = map_.find(key);
    if (found == map_.end()) {
      map_.emplace(key, DataObject<TKey, TValue>{key, std::move(value)});
    } else if (updateIfExists) {
      found->second.Value = std::move(value);
    }
  }

  void Remove(const TKey& key) { map_.erase(key); }
  bool Contains(const TKey& key) const { return map_.contains(key); }
  void Clear() { map_.clear(); }
  std::size_t Count() const { return map_.size(); }

 private:
  std::string containerKey_;
  std::unordered_map<TKey, DataObject<TKey, TValue>> map_;
};

}  // namespace TovelGames::Framework::Core
