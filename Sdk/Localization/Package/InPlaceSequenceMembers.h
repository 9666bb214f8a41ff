/*
 * Copies, moves, grows and frees a sequence whose elements lie either in its own bytes or on the
 * heap. The capacity alone tells which: above kInPlace the union holds a heap pointer, otherwise
 * it holds the elements. Pointer, capacity and size must therefore change together. Copying goes
 * through Assign, moving through Take, and both expect a sequence that holds nothing.
 */
#pragma once
// The members of InPlaceSequence that stay out of line, for the one file that makes each kind of
// sequence.

#include <limits>
#include <memory>
#include <stdexcept>

#include "Sdk/Localization/Package/InPlaceSequence.h"

namespace Qalvi::Content::QLocalization {

template <class T, std::uint32_t kInPlace, const char* kTooMany>
InPlaceSequence<T, kInPlace, kTooMany>::InPlaceSequence(std::initializer_list<T> elements) {
  Assign(elements.begin(), elements.end());
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
InPlaceSequence<T, kInPlace, kTooMany>::InPlaceSequence(const InPlaceSequence& other) {
  Assign(other.begin(), other.end());
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
InPlaceSequence<T, kInPlace, kTooMany>::InPlaceSequence(InPlaceSequence&& other) noexcept {
  Take(other);
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
auto InPlaceSequence<T, kInPlace, kTooMany>::operator=(const InPlaceSequence& other) -> InPlaceSequence& {
  // The copy is made in full before the old elements go, so a copy that throws leaves this
  // sequence as it was.
  if (this != &other) *this = InPlaceSequence(other);
  return *this;
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
auto InPlaceSequence<T, kInPlace, kTooMany>::operator=(InPlaceSequence&& other) noexcept -> InPlaceSequence& {
  if (this == &other) return *this;
  Release();
  Take(other);
  return *this;
}

// Fills the sequence, which holds nothing yet, with copies; a copy that throws leaves it empty.
template <class T, std::uint32_t kInPlace, const char* kTooMany>
void InPlaceSequence<T, kInPlace, kTooMany>::Assign(const T* first, const T* last) {
  reserve(static_cast<std::size_t>(last - first));
  try {
    std::uninitialized_copy(first, last, data());
  } catch (...) {
    // The library has already destroyed the copies it made and the size is still 0, so this only
    // frees the heap room. A constructor that throws gets no destructor call to do it.
    Release();
    throw;
  }
  size_ = static_cast<std::uint32_t>(last - first);
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
void InPlaceSequence<T, kInPlace, kTooMany>::resize(std::size_t count) {
  if (count < size_) {
    std::destroy(begin() + count, end());
    size_ = static_cast<std::uint32_t>(count);
    return;
  }
  reserve(count);
  while (size_ < count) emplace_back();
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
void InPlaceSequence<T, kInPlace, kTooMany>::Grow(std::size_t count) {
  // Checked before the count is narrowed to 32 bits, where a larger one would wrap to a small
  // capacity.
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error(kTooMany);
  T* elements = std::allocator<T>().allocate(count);
  std::uninitialized_move(begin(), end(), elements);
  const std::uint32_t size = size_;
  // Destroys the moved-from elements and frees any earlier heap block. It also zeroes the size,
  // which is why that was saved first.
  Release();
  heap_ = elements;
  capacity_ = static_cast<std::uint32_t>(count);
  size_ = size;
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
T& InPlaceSequence<T, kInPlace, kTooMany>::AppendGrowing(T&& element) {
  // Widened before doubling, so that a capacity of 2^31 gives 2^32 and is refused by Grow instead
  // of wrapping to 0. Usual steps are 4, 8, 16.
  Grow(2 * static_cast<std::size_t>(capacity_));
  return emplace_back(std::move(element));
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
void InPlaceSequence<T, kInPlace, kTooMany>::Release() noexcept {
  std::destroy(begin(), end());
  // The capacity is reset only after this, as it both marks the heap block and gives the size to
  // free.
  if (OnHeap()) std::allocator<T>().deallocate(heap_, capacity_);
  size_ = 0;
  capacity_ = kInPlace;
}

template <class T, std::uint32_t kInPlace, const char* kTooMany>
void InPlaceSequence<T, kInPlace, kTooMany>::Take(InPlaceSequence& other) noexcept {
  if (other.OnHeap()) {
    heap_ = other.heap_;
    capacity_ = other.capacity_;
    size_ = other.size_;
    // With its size and capacity reset, the other sequence counts as in place and will not free
    // the block it gave away.
    other.size_ = 0;
    other.capacity_ = kInPlace;
    return;
  }
  std::uninitialized_move(other.begin(), other.end(), InPlace());
  size_ = other.size_;
  // Elements held in place cannot change owner by pointer, so the moved-from ones still have to be
  // destroyed.
  other.Release();
}

}  // namespace Qalvi::Content::QLocalization
