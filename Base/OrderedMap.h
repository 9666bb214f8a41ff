#pragma once
// A map that keeps its entries in insertion order, for the places where order is observable.
//
// The entries lie in one vector; the index beside it is an open-addressing table of their positions
// and hashes, so that adding an entry allocates nothing of its own and a lookup compares a key only
// where the hashes agree.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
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
    const Place place = PlaceOf(key);
    if (place.found) {
      throw ArgumentException("An item with the same key has already been added. Key: " + TextForm<K>::Format(key, {}));
    }
    Append(place, std::move(key), std::move(value));
  }

  // False, leaving the map unchanged, when the key is already present.
  bool TryAdd(K key, V value) {
    const Place place = PlaceOf(key);
    if (place.found) return false;
    Append(place, std::move(key), std::move(value));
    return true;
  }

  // Replaces the value of a present key in place; a new key goes to the end.
  void Set(K key, V value) {
    const Place place = PlaceOf(key);
    if (place.found) {
      entries_[place.position].second = std::move(value);
      return;
    }
    Append(place, std::move(key), std::move(value));
  }

  // The value of the key, appended as a default value when absent.
  V& operator[](const K& key) {
    const Place place = PlaceOf(key);
    if (place.found) return entries_[place.position].second;
    Append(place, key, V{});
    return entries_.back().second;
  }

  V* Find(const K& key) {
    const std::size_t position = PositionOf(key);
    return position == kAbsent ? nullptr : &entries_[position].second;
  }
  const V* Find(const K& key) const {
    const std::size_t position = PositionOf(key);
    return position == kAbsent ? nullptr : &entries_[position].second;
  }
  bool Contains(const K& key) const { return PositionOf(key) != kAbsent; }

  // Keeps the order of the remaining entries; false when the key is absent.
  bool Remove(const K& key) {
    const std::size_t position = PositionOf(key);
    if (position == kAbsent) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // The entries after it moved up: the index is made anew.
    Rehash(slots_.size());
    return true;
  }

  // Room for `count` entries without regrowing.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    if (SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
  }

  // Visits the entries in order with each value open to change; the keys stay as they are.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (auto& [key, value] : entries_) visit(static_cast<const K&>(key), value);
  }

  void Clear() {
    entries_.clear();
    slots_.clear();
  }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  const std::vector<Entry>& Entries() const { return entries_; }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  static constexpr std::size_t kMinSlots = 8;

  // An entry's place in the index; `position` is 0 for a free slot, else the entry's position plus one.
  struct Slot {
    std::size_t hash = 0;
    std::size_t position = 0;
  };
  // Where a key is, or the free slot where it goes.
  struct Place {
    bool found;
    std::size_t position;  // of the entry, when found
    std::size_t slot;
    std::size_t hash;
  };

  // At most half the slots are used, so that probes stay short.
  static std::size_t SlotsFor(std::size_t count) { return count == 0 ? 0 : std::bit_ceil(std::max(kMinSlots, 2 * count)); }

  // Fibonacci hashing: the top bits of the product spread hashes that differ only in their high bits,
  // such as the identity hash of integers.
  std::size_t HomeOf(std::size_t hash) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> homeShift_);
  }

  std::size_t PositionOf(const K& key) const {
    if (slots_.empty()) return kAbsent;
    const std::size_t hash = hash_(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = HomeOf(hash);; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return kAbsent;
      if (slot.hash == hash && entries_[slot.position - 1].first == key) return slot.position - 1;
    }
  }

  // Grows the index first when one more entry would overfill it.
  Place PlaceOf(const K& key) {
    if (SlotsFor(entries_.size() + 1) > slots_.size()) Rehash(SlotsFor(entries_.size() + 1));
    const std::size_t hash = hash_(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = HomeOf(hash);; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return {false, 0, at, hash};
      if (slot.hash == hash && entries_[slot.position - 1].first == key) return {true, slot.position - 1, at, hash};
    }
  }

  template <class Key>
  void Append(const Place& place, Key&& key, V value) {
    entries_.emplace_back(std::forward<Key>(key), std::move(value));
    slots_[place.slot] = {place.hash, entries_.size()};
  }

  void Rehash(std::size_t slotCount) {
    slots_.assign(slotCount, Slot{});
    if (slotCount == 0) return;
    homeShift_ = 64 - std::countr_zero(slotCount);
    const std::size_t mask = slotCount - 1;
    for (std::size_t position = 0; position < entries_.size(); ++position) {
      const std::size_t hash = hash_(entries_[position].first);
      std::size_t at = HomeOf(hash);
      while (slots_[at].position != 0) at = (at + 1) & mask;
      slots_[at] = {hash, position + 1};
    }
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // empty, or a power of two of them
  int homeShift_ = 64;  // 64 less the bits of a slot index
  [[no_unique_address]] Hash hash_;
};

}  // namespace sys
