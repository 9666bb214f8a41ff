#include "Base/Utf16.h"

#include <cstdint>
#include <cstring>

namespace sys {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Decoded {
  char32_t codePoint;
  std::size_t byteCount;
  bool valid;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One code point, or the maximal ill-formed part that reads as one U+FFFD.
Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) secondMin = 0xA0;  // overlong
    if (lead == 0xED) secondMax = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondMin = 0x90;  // overlong
    if (lead == 0xF4) secondMax = 0x8F;  // above U+10FFFF
  } else {
    return {0xFFFD, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {0xFFFD, i, false};
    const auto byte = static_cast<unsigned char>(text[at + i]);
    const bool inRange = i == 1 ? byte >= secondMin && byte <= secondMax : IsContinuation(byte);
    if (!inRange) return {0xFFFD, i, false};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, length, true};
}

std::size_t UnitsOf(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const Decoded decoded = DecodeAt(utf8, at);
    units += UnitsOf(decoded.codePoint);
    at += decoded.byteCount;
  }
  return units;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  const std::size_t end = length > std::string_view::npos - start ? std::string_view::npos : start + length;
  std::string result;
  std::size_t unit = 0;
  for (std::size_t at = 0; at < utf8.size() && unit < end;) {
    const Decoded decoded = DecodeAt(utf8, at);
    const std::size_t units = UnitsOf(decoded.codePoint);
    const bool whollyInside = unit >= start && unit + units <= end;
    const bool partlyInside = unit + units > start && unit < end;
    if (whollyInside) {
      result.append(decoded.valid ? utf8.substr(at, decoded.byteCount) : kReplacement);
    } else if (partlyInside) {
      result.append(kReplacement);  // one half of a surrogate pair
    }
    unit += units;
    at += decoded.byteCount;
  }
  return result;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  // Most text is ASCII: skip that part a word at a time.
  for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & 0x8080808080808080ULL) != 0) break;
  }
  while (at < text.size()) {
    const Decoded decoded = DecodeAt(text, at);
    if (!decoded.valid) return false;
    at += decoded.byteCount;
  }
  return true;
}

}  // namespace sys
