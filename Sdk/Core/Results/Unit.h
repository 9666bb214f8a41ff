#pragma once
// The value type with a single value, for results that carry no data.

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "Base/Object.h"

namespace Qalvi::Core::Util {

struct Unit {
  std::string ToString() const { return "()"; }
  std::size_t GetHashCode() const { return 0; }
  bool Equals(const Unit&) const { return true; }
  // True exactly when `other` holds a Unit.
  bool Equals(const sys::Object& other) const { return other.Is<Unit>(); }
  int CompareTo(const Unit&) const { return 0; }
  // 1 for none, 0 for a Unit; anything else raises ArgumentException.
  int CompareTo(const sys::Object& other) const;

  friend constexpr bool operator==(Unit, Unit) { return true; }
  friend constexpr std::strong_ordering operator<=>(Unit, Unit) { return std::strong_ordering::equal; }
};

}  // namespace Qalvi::Core::Util

template <>
struct std::hash<Qalvi::Core::Util::Unit> {
  std::size_t operator()(Qalvi::Core::Util::Unit) const { return 0; }
};
