#pragma once
// The hash of a bundle's string keys. Keys are short and a package holds thousands of them, so they are
// hashed inline a word at a time rather than through the library's call; the ordered map spreads the
// result further, so each word is mixed only once.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace Qalvi::Content::QLocalization {

struct LocKeyHash {
  std::size_t operator()(const std::string& key) const noexcept {
    const char* at = key.data();
    std::size_t left = key.size();
    std::uint64_t hash = Mix(0x9E3779B97F4A7C15ull ^ left);
    for (; left > 8; at += 8, left -= 8) hash = Mix(hash ^ Load<std::uint64_t>(at));
    // The last word: 8 bytes ending at the key's end when the key has them, else the bytes left.
    if (key.size() >= 8) return static_cast<std::size_t>(Mix(hash ^ Load<std::uint64_t>(at + left - 8)));
    std::uint64_t word = 0;
    if (left >= 4) {
      word = Load<std::uint32_t>(at) | static_cast<std::uint64_t>(Load<std::uint32_t>(at + left - 4)) << 32;
    } else if (left > 0) {
      word = static_cast<std::uint64_t>(static_cast<unsigned char>(at[0])) << 16 |
             static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8 |
             static_cast<unsigned char>(at[left - 1]);
    }
    return static_cast<std::size_t>(Mix(hash ^ word));
  }

 private:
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
