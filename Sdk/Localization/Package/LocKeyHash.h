#pragma once
// The hash of a bundle's string keys. Keys are short and a package holds thousands of them, so they are
// hashed inline rather than through the library's call: a key of up to 16 bytes as two words folded in
// one wide multiplication, a longer one a word at a time. The ordered map spreads the result further.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Base/ShortText.h"

namespace Qalvi::Content::QLocalization {

struct LocKeyHash {
  std::size_t operator()(const std::string& key) const noexcept {
    const std::size_t size = key.size();
    if (size <= sys::kShortTextBytes) [[likely]] {
      const sys::ShortTextWords words = sys::WordsOfShortText(key);
      return static_cast<std::size_t>(Fold(words.first ^ kFirstSeed, words.last ^ (kLastSeed + size)));
    }
    const char* at = key.data();
    std::size_t left = size;
    std::uint64_t hash = Mix(kFirstSeed ^ left);
    for (; left > 8; at += 8, left -= 8) hash = Mix(hash ^ Load<std::uint64_t>(at));
    // The last word: the 8 bytes ending at the key's end.
    return static_cast<std::size_t>(Mix(hash ^ Load<std::uint64_t>(at + left - 8)));
  }

 private:
  static constexpr std::uint64_t kFirstSeed = 0x9E3779B97F4A7C15ull;
  static constexpr std::uint64_t kLastSeed = 0xE7037ED1A0B428DBull;

  // Both halves of the full product, so that every bit of either word reaches the high bits.
  static std::uint64_t Fold(std::uint64_t left, std::uint64_t right) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(left) * right;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
  }
  static std::uint64_t Mix(std::uint64_t value) {
    value *= 0xBF58476D1CE4E5B9ull;
    return value ^ (value >> 31);
  }
  template <class Word>
  static Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
};

}  // namespace Qalvi::Content::QLocalization
