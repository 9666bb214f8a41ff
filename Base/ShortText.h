#pragma once
// A text of at most 16 bytes as two words, for the hashes and checks of short keys and names that
// would otherwise loop over the bytes: the first and the last eight bytes, overlapping when the text
// is shorter than 16; a text of 4 to 7 bytes gives its first and last four, one of 1 to 3 bytes its
// first, middle and last byte in the first word. Every byte of the text lies whole in one of its own
// byte lanes, and no byte beyond the text is read.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sys {

inline constexpr std::size_t kShortTextBytes = 16;

struct ShortTextWords {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};

// `text` must hold at most kShortTextBytes bytes. Always inline: the words are wanted where a call would
// cost more than the loads.
[[gnu::always_inline]] inline ShortTextWords WordsOfShortText(std::string_view text) {
  const char* at = text.data();
  const std::size_t size = text.size();
  const auto load = [](const char* from, auto word) {
    std::memcpy(&word, from, sizeof word);
    return static_cast<std::uint64_t>(word);
  };
  if (size >= 8) return {load(at, std::uint64_t{}), load(at + size - 8, std::uint64_t{})};
  if (size >= 4) return {load(at, std::uint32_t{}), load(at + size - 4, std::uint32_t{})};
  if (size == 0) return {};
  return {static_cast<std::uint64_t>(static_cast<unsigned char>(at[0])) << 16 |
              static_cast<std::uint64_t>(static_cast<unsigned char>(at[size / 2])) << 8 |
              static_cast<unsigned char>(at[size - 1]),
          0};
}

// Whether two texts are equal, compared inline when they are short: keys and names mostly are, and a
// call to compare a few bytes costs more than the comparison.
[[gnu::always_inline]] inline bool SameText(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  if (left.size() > kShortTextBytes) return left == right;
  const ShortTextWords leftWords = WordsOfShortText(left);
  const ShortTextWords rightWords = WordsOfShortText(right);
  return ((leftWords.first ^ rightWords.first) | (leftWords.last ^ rightWords.last)) == 0;
}

}  // namespace sys
