/*
 * Converts between bytes and hexadecimal text, reading either case and writing lower case.
 */
#include "Source/Framework/Core/Crypto/HexText.h"

#include "Base/Exception.h"
#include "Base/WhiteSpace.h"

namespace TovelGames::Framework::Core::Crypto {

namespace {

std::uint8_t DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return static_cast<std::uint8_t>(digit - '0');
  if (digit >= 'a' && digit <= 'f') return static_cast<std::uint8_t>(digit - 'a' + 10);
  if (digit >= 'A' && digit <= 'F') return static_cast<std::uint8_t>(digit - 'A' + 10);
  throw sys::FormatException("The text holds a character that is not a hexadecimal digit.");
}

}  // namespace

std::vector<std::uint8_t> BytesFromHex(std::string_view hexString) {
  // Tested before the length, so a single space gives no bytes instead of an odd-length error.
  // White space among digits still throws, in DigitValue.
  if (sys::IsEmptyOrWhiteSpace(hexString)) return {};
  if (hexString.size() % 2 != 0) throw sys::FormatException("The text holds an odd number of hexadecimal digits.");
  std::vector<std::uint8_t> bytes(hexString.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // "7f" gives 7 << 4 | 15 = 127. The shift is done in int, so the high digit loses no bits
    // before the cast.
    bytes[i] = static_cast<std::uint8_t>(DigitValue(hexString[2 * i]) << 4 | DigitValue(hexString[2 * i + 1]));
  }
  return bytes;
}

std::string HexFromBytes(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t value : bytes) {
    // 127 gives 127 >> 4 = 7 and 127 & 15 = 15, so "7f".
    text += kDigits[value >> 4U];
    text += kDigits[value & 0xFU];
  }
  return text;
}

}  // namespace TovelGames::Framework::Core::Crypto
