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
#include <stdexcept>
#include <string>
#include <tuple>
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
  V& operator[](const K& key) { return ValueOf(key); }
  // As above, the key moved in when it is new.
  V& operator[](K&& key) { return ValueOf(std::move(key)); }

  // As Set, for a value too large to move about: the entry's key is made from `key` in its place among
  // the entries and `fill` writes its value there, while the index slot the key starts its probe at
  // is fetched. A key already present keeps its place and takes the value written. When `fill`
  // throws, the map is left as it was.
  template <class Key, class Fill>
  void SetFilled(Key&& key, Fill&& fill) {
    if (SlotsFor(entries_.size() + 1) > slots_.size()) {
      if (entries_.size() >= kMaxEntries) throw std::length_error("An ordered map holds at most 2^31 entries.");
      Rehash(SlotsFor(entries_.size() + 1));
    }
    Entry& added = entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                                         std::forward_as_tuple());
    const std::uint32_t tag = Tag(added.first);
    __builtin_prefetch(&slots_[HomeOf(tag, slots_.size())]);
    try {
      fill(added.second);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    // No slot names the new entry yet, so the probe meets only the keys before it.
    const Place place = Probe(added.first, tag);
    if (place.found) {
      entries_[place.position].second = std::move(added.second);
      entries_.pop_back();
      return;
    }
    slots_[place.slot] = {tag, static_cast<std::uint32_t>(entries_.size())};
  }

  V* Find(const K& key) {
    const Place place = Probe(key, Tag(key));
    return place.found ? &entries_[place.position].second : nullptr;
  }
  const V* Find(const K& key) const {
    const Place place = Probe(key, Tag(key));
    return place.found ? &entries_[place.position].second : nullptr;
  }
  bool Contains(const K& key) const { return Probe(key, Tag(key)).found; }

  // Keeps the order of the remaining entries; false when the key is absent.
  bool Remove(const K& key) {
    const Place place = Probe(key, Tag(key));
    if (!place.found) return false;
    // The entries after it move up, and a free slot inside a probe run would cut the run: the index
    // is made anew from the tags it holds, before anything changes.
    const std::uint32_t removed = place.position + 1;
    std::vector<Slot> index = Reindexed(slots_.size(), [removed](std::uint32_t position) {
      return position > removed ? position - 1 : position == removed ? 0 : position;
    });
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place.position));
    slots_ = std::move(index);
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
  static constexpr std::size_t kMinSlots = 8;
  // Positions and slot numbers are kept in 32 bits.
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 31;

  // An entry's place in the index: the top 32 bits of its spread hash and its position plus one (0 for
  // a free slot). The top bits of the tag are the entry's home slot, so a rehash asks no key again.
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t position = 0;
  };
  // Where a key is, or the free slot where it goes; small enough to come back in registers.
  struct Place {
    std::uint32_t position = 0;  // of the entry, when found
    std::uint32_t slot = 0;      // when not found and the index has room
    std::uint32_t tag = 0;
    bool found = false;
  };

  // At most three quarters of the slots are used, so that probes stay short and the index small.
  static std::size_t SlotsFor(std::size_t count) {
    return count == 0 ? 0 : std::bit_ceil(std::max(kMinSlots, count + count / 3 + 1));
  }

  // Fibonacci hashing: the top bits of the product spread hashes that differ only in their high bits,
  // such as the identity hash of integers.
  std::uint32_t Tag(const K& key) const {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(hash_(key)) * 0x9E3779B97F4A7C15ull) >> 32);
  }
  // The top bits of the tag, as many as number the slots.
  static std::size_t HomeOf(std::uint32_t tag, std::size_t slotCount) {
    return static_cast<std::size_t>(tag) >> (32 - std::countr_zero(slotCount));
  }

  // Reads the index only: Find and the writers that meet a present key leave it as it is.
  Place Probe(const K& key, std::uint32_t tag) const {
    if (slots_.empty()) return {};
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = HomeOf(tag, slots_.size());; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return {0, static_cast<std::uint32_t>(at), tag, false};
      if (slot.tag == tag && entries_[slot.position - 1].first == key) {
        return {slot.position - 1, static_cast<std::uint32_t>(at), tag, true};
      }
    }
  }

  // Grows the index first when a new key would overfill it.
  Place PlaceOf(const K& key) {
    const std::uint32_t tag = Tag(key);
    const Place place = Probe(key, tag);
    if (place.found || SlotsFor(entries_.size() + 1) <= slots_.size()) return place;
    if (entries_.size() >= kMaxEntries) throw std::length_error("An ordered map holds at most 2^31 entries.");
    Rehash(SlotsFor(entries_.size() + 1));
    return Probe(key, tag);
  }

  template <class Key>
  V& ValueOf(Key&& key) {
    const Place place = PlaceOf(key);
    if (place.found) return entries_[place.position].second;
    Append(place, std::forward<Key>(key));
    return entries_.back().second;
  }

  // The value is made in place from `value`, none making a default value.
  template <class Key, class... Value>
  void Append(const Place& place, Key&& key, Value&&... value) {
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                          std::forward_as_tuple(std::forward<Value>(value)...));
    slots_[place.slot] = {place.tag, static_cast<std::uint32_t>(entries_.size())};
  }

  void Rehash(std::size_t slotCount) {
    slots_ = Reindexed(slotCount, [](std::uint32_t position) { return position; });
  }

  // An index of `slotCount` slots for the entries the index names, each at the position (plus one)
  // that `moved` gives for its present one, 0 dropping it. It is made aside, so that a failed
  // allocation leaves the map as it was.
  template <class Moved>
  std::vector<Slot> Reindexed(std::size_t slotCount, Moved&& moved) const {
    std::vector<Slot> index(slotCount);
    if (slotCount == 0) return index;
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : slots_) {
      const std::uint32_t position = slot.position == 0 ? 0 : moved(slot.position);
      if (position == 0) continue;
      std::size_t at = HomeOf(slot.tag, slotCount);
      while (index[at].position != 0) at = (at + 1) & mask;
      index[at] = {slot.tag, position};
    }
    return index;
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // empty, or a power of two of them
  [[no_unique_address]] Hash hash_;
};

}  // namespace sys
