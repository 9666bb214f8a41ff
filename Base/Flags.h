#pragma once
// Bit-flag enumerations. `SYS_FLAGS(Enum)`, written after an enum class in its namespace, gives it `|`
// and `HasFlag` (true when every bit of the flag is set), where argument-dependent lookup finds them.

#include <type_traits>

#define SYS_FLAGS(Enum)                                                                      \
  constexpr Enum operator|(Enum left, Enum right) {                                          \
    using Bits = std::underlying_type_t<Enum>;                                               \
    return static_cast<Enum>(static_cast<Bits>(left) | static_cast<Bits>(right));            \
  }                                                                                          \
  constexpr bool HasFlag(Enum value, Enum flag) {                                            \
    using Bits = std::underlying_type_t<Enum>;                                               \
    return (static_cast<Bits>(value) & static_cast<Bits>(flag)) == static_cast<Bits>(flag);  \
  }
