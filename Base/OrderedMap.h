#pragma once
// A map that keeps its entries in insertion order, for the places where order is observable.

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/TextForm.h"

namespace sys {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Throws sys::ArgumentException when the key is already present, as the class library's dictionary does.
  void Add(K key, V value) {
    if (Contains(key)) {
      throw ArgumentException("An item with the same key has already been added. Key: " + TextForm<K>::Format(key, {}));
    }
    Append(std::move(key), std::move(value));
  }

  // False, leaving the map unchanged, when the key is already present.
  bool TryAdd(K key, V value) {
    if (Contains(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  // Replaces the value of a present key in place; a new key goes to the end.
  void Set(K key, V value) {
    const auto [found, inserted] = index_.try_emplace(key, entries_.size());  // one lookup either way
    if (!inserted) {
      entries_[found->second].second = std::move(value);
      return;
    }
    try {
      entries_.emplace_back(std::move(key), std::move(value));
    } catch (...) {
      index_.erase(found);
      throw;
    }
  }

  // The value of the key, appended as a default value when absent.
  V& operator[](const K& key) {
    if (V* existing = Find(key)) return *existing;
    Append(key, V{});
    return entries_.back().second;
  }

  V* Find(const K& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  const V* Find(const K& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  // Keeps the order of the remaining entries; false when the key is absent.
  bool Remove(const K& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    const std::size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  // Room for `count` entries without regrowing.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    index_.reserve(count);
  }

  // Visits the entries in order with each value open to change; the keys stay as they are.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (auto& [key, value] : entries_) visit(static_cast<const K&>(key), value);
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  const std::vector<Entry>& Entries() const { return entries_; }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  void Append(K key, V value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
  }

  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace sys
