/*
 * Turns a set of token bits into readable text by looking up each set bit's name by position.
 */
#include "Sdk/Core/JsonUtil/JsonToken.h"

#include <array>
#include <string_view>

namespace Qalvi::Core::JsonUtil {

std::string ToString(JsonToken tokens) {
  // Indexed by bit number, so the order must follow JsonToken: Text is 16, bit 4, and kNames[4].
  static constexpr std::array<std::string_view, 12> kNames = {"Whitespace", "Null",     "True",        "False",
                                                              "Text",       "Number",   "ObjectBegin", "ObjectEnd",
                                                              "ArrayBegin", "ArrayEnd", "Colon",       "Comma"};
  const auto bits = static_cast<std::uint16_t>(tokens);
  if (bits == 0) return "Undefined";
  std::string text;
  for (std::size_t bit = 0; bit < kNames.size(); ++bit) {
    if ((bits & (1u << bit)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += kNames[bit];
  }
  return text;
}

}  // namespace Qalvi::Core::JsonUtil
