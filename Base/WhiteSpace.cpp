/*
 * Recognises white space in UTF-8 text and trims it without copying, so the result is a view into
 * the caller's text and is valid only as long as that text. Trim moves forward with WhiteSpaceAt,
 * then back with WhiteSpaceBefore, which relies on WhiteSpaceAt for the final decision. Bytes that
 * do not form a white-space character stop the trimming.
 */
#include "Base/WhiteSpace.h"

#include <cstddef>

namespace sys {
namespace {

// The bound comes first, so callers may ask about positions past the end.
bool IsContinuation(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the white-space character that starts at `at`, or 0 when none starts there.
std::size_t WhiteSpaceAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return IsWhiteSpace(lead) ? 1 : 0;
  if (lead >= 0xC2 && lead <= 0xDF && IsContinuation(text, at + 1)) {
    // C2 A0 gives 2 << 6 | 0x20, which is U+00A0.
    const char32_t codePoint = (char32_t{lead} & 0x1F) << 6 | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
    return IsWhiteSpace(codePoint) ? 2 : 0;
  }
  // Every white space above U+07FF lies in U+1000–U+3FFF.
  if (lead >= 0xE1 && lead <= 0xE3 && IsContinuation(text, at + 1) && IsContinuation(text, at + 2)) {
    const char32_t codePoint = (char32_t{lead} & 0x0F) << 12 |
                               (char32_t{static_cast<unsigned char>(text[at + 1])} & 0x3F) << 6 |
                               (static_cast<unsigned char>(text[at + 2]) & 0x3F);
    return IsWhiteSpace(codePoint) ? 3 : 0;
  }
  return 0;
}

// The start of the white-space character that ends just before `end`, or `end` when none does.
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t end) {
  for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
    const std::size_t start = end - length;
    // Steps back over at most two continuation bytes to reach a possible lead.
    if (length < 3 && IsContinuation(text, start)) continue;
    // The character must end exactly at `end`. For a space followed by a stray 0x80, the space has
    // length 1 but the distance is 2, so nothing is trimmed.
    return WhiteSpaceAt(text, start) == length ? start : end;
  }
  return end;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsEmptyOrWhiteSpace(std::string_view utf8) { return Trim(utf8).empty(); }

std::string_view Trim(std::string_view utf8) {
  std::size_t begin = 0;
  while (begin < utf8.size()) {
    const std::size_t length = WhiteSpaceAt(utf8, begin);
    if (length == 0) break;
    begin += length;
  }
  std::size_t end = utf8.size();
  while (end > begin) {
    const std::size_t start = WhiteSpaceBefore(utf8, end);
    if (start == end) break;
    end = start;
  }
  return utf8.substr(begin, end - begin);
}

}  // namespace sys
