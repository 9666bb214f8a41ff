/*
 * Walks UTF-8 text one code point at a time and stops at the first that is not white space. ASCII
 * bytes are tested directly, longer sequences through a decoder that gives 0 for malformed input
 * and for lead bytes outside its ranges. That 0 makes the answer false, so broken bytes are not
 * skipped.
 */
#include "Source/Framework/Core/File/WhiteSpace.h"

namespace TovelGames::Framework::Core::File {

namespace {

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of a well-formed two- or three-byte sequence at `at`, else none (0).
char32_t MultiByteAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const auto continuation = [&](std::size_t i) {
    return at + i < text.size() && (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
  };
  // Leads 0xC0 and 0xC1 could encode nothing but ASCII in two bytes, so the range starts at 0xC2.
  // C2 85 gives 0x02 << 6 | 0x05 = U+0085.
  if (lead >= 0xC2 && lead <= 0xDF && continuation(1)) {
    length = 2;
    return (char32_t{lead} & 0x1F) << 6 | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
  }
  // E2 80 89 gives 0x2000 | 0x00 | 0x09 = U+2009.
  if (lead >= 0xE1 && lead <= 0xE3 && continuation(1) && continuation(2)) {  // white space lies in U+1000–U+3FFF
    length = 3;
    return (char32_t{lead} & 0x0F) << 12 | (char32_t{static_cast<unsigned char>(text[at + 1])} & 0x3F) << 6 |
           (static_cast<unsigned char>(text[at + 2]) & 0x3F);
  }
  return 0;
}

}  // namespace

bool IsEmptyOrWhiteSpace(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
      if (!IsWhiteSpace(lead)) return false;
      ++at;
      continue;
    }
    std::size_t length = 0;
    const char32_t codePoint = MultiByteAt(utf8, at, length);
    if (codePoint == 0 || !IsWhiteSpace(codePoint)) return false;
    at += length;
  }
  return true;
}

}  // namespace TovelGames::Framework::Core::File
