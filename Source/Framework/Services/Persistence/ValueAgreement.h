#pragma once
// Whether a shadow store's value agrees with the value the persistence service returned.

#include <type_traits>

namespace TovelGames::Framework::Services::Persistence {

// Within a millionth of the larger magnitude, or eight of the smallest single-precision steps near
// zero: a store may keep floats in another width.
bool FloatsAgree(float actual, float shadow);

// Exact for integers and bools; texts compare ordinally, and two nones are equal.
template <class T>
bool ValuesAgree(const T& actual, const T& shadow) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatsAgree(actual, shadow);
  } else {
    return actual == shadow;
  }
}

}  // namespace TovelGames::Framework::Services::Persistence
