#pragma once
// An answer that may legitimately be missing: set (possibly holding none) or empty. A value type;
// equality and hashing look at the held values only, never at the set flags, so None() equals
// Some(T{}). Iterating an option yields its value once when set, nothing when empty.

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Base/Object.h"
#include "Sdk/Core/Util/MapLookup.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util {

class IOption {
 public:
  virtual ~IOption() = default;
  virtual bool IsEmpty() const = 0;
};

template <class T>
class Option final : public IOption {
 public:
  // Compares and hashes by value alone.
  struct ValueEqualityComparer {
    bool Equals(const Option& x, const Option& y) const { return x.value_ == y.value_; }
    std::size_t GetHashCode(const Option& obj) const { return ValueHash(obj.value_); }
    bool operator()(const Option& x, const Option& y) const { return Equals(x, y); }
    std::size_t operator()(const Option& obj) const { return GetHashCode(obj); }
  };

  // Set even when `value` is none.
  static Option Some(T value) { return Option(true, std::move(value)); }
  static Option None() { return Option(false, T{}); }
  // Set only when `value` is present.
  static Option Create(T value) { return IsNone(value) ? None() : Some(std::move(value)); }

  bool IsSet() const { return isSet_; }
  bool IsEmpty() const override { return !isSet_; }
  // T's default when empty.
  const T& Value() const { return value_; }
  const T& ValueOrDefault() const { return value_; }
  T ValueOrElse(T fallback) const { return isSet_ ? value_ : std::move(fallback); }

  // "None", or "Some(…)" with the value's text.
  std::string ToString() const { return isSet_ ? "Some(" + ValueText(value_) + ")" : "None"; }

  const T* begin() const { return &value_; }
  const T* end() const { return &value_ + (isSet_ ? 1 : 0); }

  // Set whenever this is set, even when the mapper answers none; the mapper runs only then.
  template <class Mapper>
  auto Map(Mapper&& mapper) const {
    using Mapped = Option<std::invoke_result_t<Mapper, const T&>>;
    return isSet_ ? Mapped::Some(std::forward<Mapper>(mapper)(value_)) : Mapped::None();
  }
  template <class Mapper>
  auto FlatMap(Mapper&& mapper) const {
    using Mapped = std::invoke_result_t<Mapper, const T&>;
    return isSet_ ? std::forward<Mapper>(mapper)(value_) : Mapped::None();
  }
  // The dictionary's value for this option's value; empty for a missing dictionary, option or key.
  template <class Dictionary>
  auto FlatLookup(const Dictionary* dictionary) const {
    using Found = Option<MapValue<Dictionary>>;
    if (!dictionary || !isSet_) return Found::None();
    const auto* found = LookUp(*dictionary, value_);
    return found ? Found::Some(*found) : Found::None();
  }
  template <class Predicate>
  bool Exists(Predicate&& predicate) const {
    return isSet_ && std::forward<Predicate>(predicate)(value_);
  }
  template <class Predicate>
  Option Filter(Predicate&& predicate) const {
    return Exists(std::forward<Predicate>(predicate)) ? *this : None();
  }
  bool Contains(const T& expectedValue) const { return isSet_ && value_ == expectedValue; }
  template <class Predicate>
  requires std::predicate<Predicate&, const T&>
  bool Contains(Predicate&& predicate) const { return Exists(std::forward<Predicate>(predicate)); }

  static const ValueEqualityComparer& ValueComparer() {
    static const ValueEqualityComparer instance;
    return instance;
  }

  bool Equals(const Option& other) const { return value_ == other.value_; }
  // False unless `obj` holds an Option of exactly this type.
  bool Equals(const sys::Object& obj) const {
    const Option* other = obj.As<Option>();
    return other && Equals(*other);
  }
  friend bool operator==(const Option& left, const Option& right) { return left.Equals(right); }
  std::size_t GetHashCode() const { return ValueHash(value_); }

 private:
  Option(bool isSet, T value) : isSet_(isSet), value_(std::move(value)) {}

  bool isSet_ = false;
  T value_;
};

}  // namespace Qalvi::Core::Util

template <class T>
struct std::hash<Qalvi::Core::Util::Option<T>> {
  std::size_t operator()(const Qalvi::Core::Util::Option<T>& option) const { return option.GetHashCode(); }
};
