#pragma once
// Exactly one of two alternatives: the answer or the error of a back-end response, for example. The
// other side holds its type's default.

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "Base/Object.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util {

// A value that belongs to `Side` and not to `Other`: exactly of its type, or convertible only to it.
template <class Value, class Side, class Other>
concept SideOf =
    !std::is_same_v<Side, Other> && (std::is_same_v<std::remove_cvref_t<Value>, Side> ||
                                     (std::is_convertible_v<Value, Side> && !std::is_convertible_v<Value, Other> &&
                                      !std::is_same_v<std::remove_cvref_t<Value>, Other>));

template <class TLeft, class TRight>
class Either {
 public:
  static Either Left(TLeft value) { return Either(std::move(value), TRight{}, true); }
  static Either Right(TRight value) { return Either(TLeft{}, std::move(value), false); }

  // Implicit, as either alternative converts: to the side the value belongs to unambiguously. One
  // constructor, since two that differ only in their constraints clash where both sides are one type.
  template <class Value>
  requires(SideOf<Value, TLeft, TRight> || SideOf<Value, TRight, TLeft>) Either(Value&& value)
      : Either(OnItsSide(std::forward<Value>(value))) {}

  // Calls only the function of the held side.
  template <class OnLeft, class OnRight>
  decltype(auto) Match(OnLeft&& funcLeft, OnRight&& funcRight) const {
    if (isLeft_) return std::forward<OnLeft>(funcLeft)(left_);
    return std::forward<OnRight>(funcRight)(right_);
  }

  // "Either(Left(…))" or "Either(Right(…))".
  std::string ToString() const {
    return isLeft_ ? "Either(Left(" + ValueText(left_) + "))" : "Either(Right(" + ValueText(right_) + "))";
  }

  // The same side holding equal values.
  bool Equals(const Either& other) const {
    return isLeft_ == other.isLeft_ && (isLeft_ ? left_ == other.left_ : right_ == other.right_);
  }
  // False for none and for any other type.
  bool Equals(const sys::Object& obj) const {
    const Either* other = obj.As<Either>();
    return other && Equals(*other);
  }
  friend bool operator==(const Either& a, const Either& b) { return a.Equals(b); }
  std::size_t GetHashCode() const { return isLeft_ ? ValueHash(left_) : ValueHash(right_); }

 private:
  Either(TLeft left, TRight right, bool isLeft) : left_(std::move(left)), right_(std::move(right)), isLeft_(isLeft) {}

  template <class Value>
  static Either OnItsSide(Value&& value) {
    if constexpr (SideOf<Value, TLeft, TRight>) {
      return Either(TLeft(std::forward<Value>(value)), TRight{}, true);
    } else {
      return Either(TLeft{}, TRight(std::forward<Value>(value)), false);
    }
  }

  TLeft left_;
  TRight right_;
  bool isLeft_;
};

}  // namespace Qalvi::Core::Util
