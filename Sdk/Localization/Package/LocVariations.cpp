#include "Sdk/Localization/Package/LocVariations.h"

#include <limits>
#include <memory>
#include <stdexcept>

namespace Qalvi::Content::QLocalization {

LocVariations::LocVariations(const LocVariations& other) {
  reserve(other.size_);
  try {
    for (const LocVariationEntry& entry : other) emplace_back(entry);
  } catch (...) {
    Release();
    throw;
  }
}

LocVariations& LocVariations::operator=(const LocVariations& other) {
  if (this != &other) *this = LocVariations(other);
  return *this;
}

LocVariations& LocVariations::operator=(LocVariations&& other) noexcept {
  if (this == &other) return *this;
  Release();
  Take(other);
  return *this;
}

void LocVariations::Take(LocVariations& other) noexcept {
  if (other.OnHeap()) {
    heap_ = other.heap_;
    capacity_ = other.capacity_;
    size_ = other.size_;
    other.size_ = 0;
    other.capacity_ = kInPlace;
    return;
  }
  std::uninitialized_move(other.begin(), other.end(), InPlace());
  size_ = other.size_;
  other.Release();
}

void LocVariations::Grow(std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Too many variations.");
  std::allocator<LocVariationEntry> allocator;
  LocVariationEntry* entries = allocator.allocate(count);
  std::uninitialized_move(begin(), end(), entries);
  const std::uint32_t size = size_;
  Release();
  heap_ = entries;
  capacity_ = static_cast<std::uint32_t>(count);
  size_ = size;
}

LocVariationEntry& LocVariations::AppendGrowing(LocVariationEntry&& entry) {
  Grow(2 * static_cast<std::size_t>(capacity_));
  return emplace_back(std::move(entry));
}

void LocVariations::Release() noexcept {
  std::destroy(begin(), end());
  if (OnHeap()) std::allocator<LocVariationEntry>().deallocate(heap_, capacity_);
  size_ = 0;
  capacity_ = kInPlace;
}

}  // namespace Qalvi::Content::QLocalization
