#pragma once
// The packed attribute words of a string's replacement slots or of a variation's request, in order.
// Up to four words (the slots of nearly every message) are held in place, more on the heap, so that a
// package of thousands of strings reads without an allocation per array. A plain value: a copy is
// deep, and a moved-from sequence is empty.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Qalvi::Content::QLocalization {

class LocWords {
 public:
  using value_type = std::int32_t;
  using iterator = std::int32_t*;
  using const_iterator = const std::int32_t*;

  LocWords() = default;
  LocWords(std::initializer_list<std::int32_t> words);
  LocWords(const LocWords& other);
  LocWords(LocWords&& other) noexcept;
  LocWords& operator=(const LocWords& other);
  LocWords& operator=(LocWords&& other) noexcept;
  ~LocWords() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::int32_t* data() { return OnHeap() ? heap_ : inline_; }
  const std::int32_t* data() const { return OnHeap() ? heap_ : inline_; }
  std::int32_t& operator[](std::size_t i) { return data()[i]; }
  const std::int32_t& operator[](std::size_t i) const { return data()[i]; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }

  // Room for `count` words without regrowing; std::length_error beyond 32-bit counts. Inline while the
  // room is there, as it nearly always is.
  void reserve(std::size_t count) {
    if (count > capacity_) Grow(count);
  }
  void push_back(std::int32_t word) {
    if (size_ == capacity_) Grow(2 * static_cast<std::size_t>(capacity_));
    data()[size_++] = word;
  }

  friend bool operator==(const LocWords& left, const LocWords& right);

 private:
  static constexpr std::uint32_t kInPlace = 4;

  bool OnHeap() const { return capacity_ > kInPlace; }
  // Moves the words to the heap, with room for `count` of them (more than the capacity).
  void Grow(std::size_t count);
  void Release();
  // Takes the words of `other`, which must hold none of this sequence's heap, and leaves it empty.
  void Take(LocWords& other) noexcept;

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  union {
    std::int32_t inline_[kInPlace] = {};
    std::int32_t* heap_;
  };
};

}  // namespace Qalvi::Content::QLocalization
