#pragma once
// The values of a message's numbered slots, in slot order: a token (std::shared_ptr<LocalizerToken>),
// a text, a number or anything with a text form; none prints empty. A message has few slots: up to
// four stay in the array itself, so that a call with its values in braces allocates nothing, and
// those values are moved in, never copied out of an initializer list.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Object.h"

namespace Qalvi::Content::QLocalization {

class Replacements {
 public:
  Replacements() = default;
  template <class... Values>
    requires(sizeof...(Values) > 0 && (!std::is_same_v<std::remove_cvref_t<Values>, Replacements> && ...) &&
             (std::is_constructible_v<sys::Object, Values &&> && ...))
  Replacements(Values&&... values) {
    if constexpr (sizeof...(Values) > kSlotsInPlace) spilled_.reserve(sizeof...(Values));
    (emplace_back(std::forward<Values>(values)), ...);
  }
  Replacements(const Replacements& other);
  Replacements(Replacements&& other) noexcept { TakeFrom(other); }
  Replacements& operator=(const Replacements& other);
  Replacements& operator=(Replacements&& other) noexcept {
    if (this != &other) {
      clear();
      TakeFrom(other);
    }
    return *this;
  }
  ~Replacements() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  sys::Object* begin() { return data(); }
  sys::Object* end() { return data() + size_; }
  const sys::Object* begin() const { return data(); }
  const sys::Object* end() const { return data() + size_; }
  sys::Object& operator[](std::size_t slot) { return data()[slot]; }
  const sys::Object& operator[](std::size_t slot) const { return data()[slot]; }

  template <class Value>
  sys::Object& emplace_back(Value&& value) {
    if (size_ < kSlotsInPlace) return *new (InPlace() + size_++) sys::Object(std::forward<Value>(value));
    return Append(sys::Object(std::forward<Value>(value)));
  }
  void push_back(sys::Object value) { emplace_back(std::move(value)); }
  void pop_back();
  // Slots added at the end are none; slots cut off are dropped.
  void resize(std::size_t count);
  void clear() noexcept;

 private:
  static constexpr std::size_t kSlotsInPlace = 4;

  // The slots live in place while there are at most four, else all in `spilled_`.
  sys::Object* InPlace() { return std::launder(reinterpret_cast<sys::Object*>(inPlace_)); }
  const sys::Object* InPlace() const { return std::launder(reinterpret_cast<const sys::Object*>(inPlace_)); }
  sys::Object* data() { return size_ > kSlotsInPlace ? spilled_.data() : InPlace(); }
  const sys::Object* data() const { return size_ > kSlotsInPlace ? spilled_.data() : InPlace(); }
  // A fifth slot or more: the slots go to the heap, the four in place moved there first.
  sys::Object& Append(sys::Object value);
  // Leaves `other` empty.
  void TakeFrom(Replacements& other) noexcept;

  alignas(sys::Object) unsigned char inPlace_[kSlotsInPlace * sizeof(sys::Object)];
  std::vector<sys::Object> spilled_;
  std::size_t size_ = 0;
};

}  // namespace Qalvi::Content::QLocalization
