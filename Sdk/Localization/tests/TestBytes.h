/*
 * Converts between readable hexadecimal text and raw byte strings, so tests can state binary input
 * and expected output in one notation.
 */
#pragma once
// Byte strings for the tests: "80 01" in hexadecimal pairs and back.

#include <cstdint>
#include <string>
#include <string_view>

namespace Qalvi::Content::QLocalization::Testing {

inline std::string Bytes(std::string_view hexPairs) {
  std::string bytes;
  // Each step of 3 skips two digits and a space: "80 01" is read at 0 and 3. A lone last digit is
  // dropped.
  for (std::size_t at = 0; at + 1 < hexPairs.size(); at += 3) {
    bytes += static_cast<char>(std::stoi(std::string(hexPairs.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}

inline std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const char byte : bytes) {
    if (!text.empty()) text += ' ';
    // Without the cast, a signed char such as 0x80 would shift to a negative index.
    text += kDigits[static_cast<std::uint8_t>(byte) >> 4];
    text += kDigits[static_cast<std::uint8_t>(byte) & 15];
  }
  return text;
}

}  // namespace Qalvi::Content::QLocalization::Testing
