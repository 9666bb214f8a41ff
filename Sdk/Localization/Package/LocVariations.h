#pragma once
// A string's alternative texts, in order. Up to two entries (a plural's other forms, mostly) are held
// in place, more on the heap, so that a package whose strings carry a few variations each reads
// without an allocation per string. A plain value: a copy is deep, and a moved-from sequence is empty.

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

#include "Sdk/Localization/Package/LocWords.h"

namespace Qalvi::Content::QLocalization {

struct LocVariationEntry {
  // One word per entry of the request it answers; absent counts as no entries.
  std::optional<LocWords> Attributes;
  std::int32_t StringValue = 0;

  friend bool operator==(const LocVariationEntry&, const LocVariationEntry&) = default;
};

class LocVariations {
 public:
  using value_type = LocVariationEntry;
  using iterator = LocVariationEntry*;
  using const_iterator = const LocVariationEntry*;

  // Provided, so that a value-initialised sequence (as std::optional::emplace makes it) leaves its
  // in-place room as it is instead of zeroing it.
  LocVariations() {}
  LocVariations(const LocVariations& other);
  LocVariations(LocVariations&& other) noexcept { Take(other); }
  LocVariations& operator=(const LocVariations& other);
  LocVariations& operator=(LocVariations&& other) noexcept;
  ~LocVariations() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  LocVariationEntry* data() { return OnHeap() ? heap_ : InPlace(); }
  const LocVariationEntry* data() const { return OnHeap() ? heap_ : InPlace(); }
  LocVariationEntry& operator[](std::size_t i) { return data()[i]; }
  const LocVariationEntry& operator[](std::size_t i) const { return data()[i]; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }

  // Room for `count` entries without regrowing; std::length_error beyond 32-bit counts. Inline while the
  // room is there, as it nearly always is.
  void reserve(std::size_t count) {
    if (count > capacity_) Grow(count);
  }
  // The entry made of `args` (as for a braced LocVariationEntry), appended.
  template <class... Args>
  LocVariationEntry& emplace_back(Args&&... args) {
    // Made aside when the entries move, as `args` may name one of them.
    if (size_ == capacity_) [[unlikely]] return AppendGrowing(LocVariationEntry{std::forward<Args>(args)...});
    LocVariationEntry* entry = ::new (static_cast<void*>(data() + size_)) LocVariationEntry{std::forward<Args>(args)...};
    ++size_;
    return *entry;
  }
  void push_back(const LocVariationEntry& entry) { emplace_back(entry); }
  void push_back(LocVariationEntry&& entry) { emplace_back(std::move(entry)); }

 private:
  static constexpr std::uint32_t kInPlace = 2;

  bool OnHeap() const { return capacity_ > kInPlace; }
  LocVariationEntry* InPlace() { return std::launder(reinterpret_cast<LocVariationEntry*>(inPlace_)); }
  const LocVariationEntry* InPlace() const {
    return std::launder(reinterpret_cast<const LocVariationEntry*>(inPlace_));
  }
  // Moves the entries to the heap, with room for `count` of them (more than the capacity).
  void Grow(std::size_t count);
  LocVariationEntry& AppendGrowing(LocVariationEntry&& entry);
  // Destroys the entries and frees the heap, leaving the sequence empty.
  void Release() noexcept;
  // Takes the entries of `other`, while this sequence holds none, and leaves it empty.
  void Take(LocVariations& other) noexcept;

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  union {
    alignas(LocVariationEntry) unsigned char inPlace_[kInPlace * sizeof(LocVariationEntry)];
    LocVariationEntry* heap_;
  };
};

}  // namespace Qalvi::Content::QLocalization
