#pragma once
// Token kinds of the streaming reader, one bit a kind, so that a set of acceptable kinds is one value.

#include <cstdint>
#include <string>

namespace Qalvi::Core::JsonUtil {

enum class JsonToken : std::uint16_t {
  Undefined = 0,
  Whitespace = 1,
  Null = 2,
  True = 4,
  False = 8,
  Text = 16,
  Number = 32,
  ObjectBegin = 64,
  ObjectEnd = 128,
  ArrayBegin = 256,
  ArrayEnd = 512,
  Colon = 1024,
  Comma = 2048,
};

constexpr JsonToken operator|(JsonToken a, JsonToken b) {
  return static_cast<JsonToken>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr JsonToken operator&(JsonToken a, JsonToken b) {
  return static_cast<JsonToken>(static_cast<std::uint16_t>(a) & static_cast<std::uint16_t>(b));
}

// The names of the set bits in ascending order joined by ", " ("Null, ObjectBegin"); "Undefined" for 0.
std::string ToString(JsonToken tokens);

}  // namespace Qalvi::Core::JsonUtil
