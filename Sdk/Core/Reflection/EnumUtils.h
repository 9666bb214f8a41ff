#pragma once
// Splits a flags value into the defined flags of its enumeration. C++ cannot list an enumeration's
// values, so each enumeration used here declares them next to its definition:
//
//   namespace Qalvi::Core::Util {
//   template <>
//   struct EnumValues<Permissions> {
//     static constexpr std::array Values{Permissions::None, Permissions::Read, Permissions::Write};
//   };
//   }

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Qalvi::Core::Util {

template <class E>
struct EnumValues;

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
  EnumValues<E>::Values;
};

namespace EnumUtils {

// An enumeration value as the unsigned 64-bit number its order is taken by.
template <DeclaredEnum E>
std::uint64_t UnsignedValue(E value) {
  return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<E>>(value));
}

// Every defined value, ascending by UnsignedValue.
template <DeclaredEnum E>
std::vector<E> DefinedValues() {
  std::vector<E> values(EnumValues<E>::Values.begin(), EnumValues<E>::Values.end());
  std::ranges::stable_sort(values, {}, [](E value) { return UnsignedValue(value); });
  return values;
}

// Every defined value that is zero or a single bit, ascending; depends only on the enumeration.
template <DeclaredEnum E>
std::vector<E> GetFlagsIndividual(E /*value*/) {
  std::vector<E> individual;
  for (const E candidate : DefinedValues<E>()) {
    const std::uint64_t bits = UnsignedValue(candidate);
    if (bits == 0 || std::has_single_bit(bits)) individual.push_back(candidate);
  }
  return individual;
}

// The candidates (every defined value with `includeUnions`, else the individual flags) whose bits are
// all set in `value`, ascending; a zero candidate only with `includeZero`.
template <DeclaredEnum E>
std::vector<E> GetFlags(E value, bool includeZero, bool includeUnions) {
  const std::uint64_t bits = UnsignedValue(value);
  std::vector<E> flags;
  for (const E candidate : includeUnions ? DefinedValues<E>() : GetFlagsIndividual(value)) {
    const std::uint64_t candidateBits = UnsignedValue(candidate);
    if (candidateBits == 0 ? includeZero : (bits & candidateBits) == candidateBits) flags.push_back(candidate);
  }
  return flags;
}

}  // namespace EnumUtils

}  // namespace Qalvi::Core::Util
