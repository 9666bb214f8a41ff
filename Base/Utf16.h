#pragma once
// Text is stored as UTF-8 but counted, as the class library counts it, in UTF-16 code units; the
// conversions between the two forms.

#include <cstddef>
#include <string>
#include <string_view>

#include "Base/ShortText.h"

namespace sys {

// UTF-16 code units of UTF-8 text. Invalid bytes read as U+FFFD, one per maximal ill-formed part,
// as the class library's decoder reads them.
std::size_t Utf16Length(std::string_view utf8);

// The UTF-8 text of the UTF-16 range [start, start + length), clamped to the text. Half of a split
// surrogate pair becomes U+FFFD, which is what UTF-8 encoding makes of a lone surrogate.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length = std::string_view::npos);

// IsValidUtf8's whole check, byte by byte past the ASCII words.
bool ScanValidUtf8(std::string_view text);
// Well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF. Inline for the short
// ASCII texts that keys and names mostly are.
inline bool IsValidUtf8(std::string_view text) {
  if (text.size() <= kShortTextBytes) {
    const ShortTextWords words = WordsOfShortText(text);
    if (((words.first | words.last) & 0x8080808080808080ULL) == 0) return true;
  }
  return ScanValidUtf8(text);
}

// One code point of UTF-8 text; an ill-formed part reads as U+FFFD (not valid), one per maximal part.
struct Utf8CodePoint {
  char32_t value;
  std::size_t byteCount;
  bool valid;
};
// The code point starting at `at`, which must lie inside the text.
Utf8CodePoint DecodeUtf8At(std::string_view utf8, std::size_t at);
void AppendUtf8(std::string& output, char32_t codePoint);

// The text with each maximal ill-formed part replaced by U+FFFD, as decoding bytes to text reads them.
std::string ToWellFormedUtf8(std::string_view utf8);

// Conversions that read ill-formed UTF-8 as U+FFFD and write a lone surrogate as U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace sys
