#pragma once
// The localisation's small arrays (a string's attribute words, its variations, a message's replacement
// values): up to `kInPlace` elements are held in place, more on the heap, so that a package of thousands
// of strings reads, and a message with its values in braces is filled, without an allocation per array. A plain value: a copy is deep, and a moved-from sequence is empty. Counts are
// kept in 32 bits; growing beyond them raises std::length_error with `kTooMany` as its message.
//
// Only the accessors and the appends that find room are inline. The rest is defined in
// InPlaceSequenceMembers.h and made once for each kind of sequence (LocWords.cpp, LocVariations.cpp), so
// that a reader's loop that fills many sequences keeps its hot path small.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <utility>

namespace Qalvi::Content::QLocalization {

template <class T, std::uint32_t kInPlace, const char* kTooMany>
class InPlaceSequence {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  // Provided, so that a value-initialised sequence (as std::optional::emplace makes it) leaves its
  // in-place room as it is instead of zeroing it.
  InPlaceSequence() {}
  InPlaceSequence(std::initializer_list<T> elements);
  InPlaceSequence(const InPlaceSequence& other);
  InPlaceSequence(InPlaceSequence&& other) noexcept;
  InPlaceSequence& operator=(const InPlaceSequence& other);
  InPlaceSequence& operator=(InPlaceSequence&& other) noexcept;
  ~InPlaceSequence() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return OnHeap() ? heap_ : InPlace(); }
  const T* data() const { return OnHeap() ? heap_ : InPlace(); }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }

  // Room for `count` elements without regrowing. Inline while the room is there, as it nearly always is.
  void reserve(std::size_t count) {
    if (count > capacity_) Grow(count);
  }
  // The element made of `args` (as for a braced T), appended.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    // Made aside when the elements move, as `args` may name one of them.
    if (size_ == capacity_) [[unlikely]] return AppendGrowing(T{std::forward<Args>(args)...});
    T* element = ::new (static_cast<void*>(data() + size_)) T{std::forward<Args>(args)...};
    ++size_;
    return *element;
  }
  void push_back(const T& element) { emplace_back(element); }
  void push_back(T&& element) { emplace_back(std::move(element)); }
  // Elements added at the end are value-initialised; elements cut off are destroyed.
  void resize(std::size_t count);

  friend bool operator==(const InPlaceSequence& left, const InPlaceSequence& right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end());
  }

 private:
  void Assign(const T* first, const T* last);
  bool OnHeap() const { return capacity_ > kInPlace; }
  T* InPlace() { return std::launder(reinterpret_cast<T*>(inPlace_)); }
  const T* InPlace() const { return std::launder(reinterpret_cast<const T*>(inPlace_)); }
  // Moves the elements to the heap, with room for `count` of them (more than the capacity).
  void Grow(std::size_t count);
  T& AppendGrowing(T&& element);
  // Destroys the elements and frees the heap, leaving the sequence empty.
  void Release() noexcept;
  // Takes the elements of `other`, while this sequence holds none, and leaves it empty.
  void Take(InPlaceSequence& other) noexcept;

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  union {
    alignas(T) unsigned char inPlace_[kInPlace * sizeof(T)];
    T* heap_;
  };
};

}  // namespace Qalvi::Content::QLocalization
