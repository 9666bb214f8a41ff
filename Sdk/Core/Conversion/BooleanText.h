/*
 * Trims a view in place and compares what is left with the two words; any other text gives no
 * value.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Qalvi::Core::Util::detail {

// "True" or "False" in any letter case, blanks around allowed.
inline std::optional<bool> ParseBooleanText(std::string_view text) {
  const auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
  const auto is = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // Setting bit 0x20 lowers a letter: 'T' is 0x54 and becomes 0x74, 't'. No other character
      // turns into 't'.
      if ((text[i] | 0x20) != word[i]) return false;
    }
    return true;
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

}  // namespace Qalvi::Core::Util::detail
