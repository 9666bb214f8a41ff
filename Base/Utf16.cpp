/*
 * Converts text between UTF-8 and UTF-16, and measures, slices, checks and repairs UTF-8 text. The
 * functions that read UTF-8 walk it with DecodeUtf8At and advance by the byte count it returns,
 * which is at least 1 even for ill-formed input, so their loops end. Ill-formed parts and lone
 * surrogates become U+FFFD instead of raising an error; only the validity scan reports them. Plain
 * ASCII runs take shortcuts that handle eight bytes at once. Nothing is kept between calls.
 */
#include "Base/Utf16.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace sys {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// U+FFFD lies below 0x10000, so an ill-formed part counts as one unit however many bytes it
// covers.
std::size_t UnitsOf(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

// Eight ASCII bytes, read in memory order, as eight UTF-16 units: two shifts and masks per half rather
// than eight stores.
void WidenAsciiWord(std::uint64_t word, char16_t* out) {
  if constexpr (std::endian::native == std::endian::little) {
    // Spreads four bytes over four 16-bit lanes. For "ABCD", 0x44434241 first becomes
    // 0x0000444300004241, then 0x0044004300420041. The masks remove the copies that the shifts
    // leave in the wrong lanes.
    const auto widen = [](std::uint64_t half) {
      half = (half | (half << 16)) & 0x0000FFFF0000FFFFULL;
      return (half | (half << 8)) & 0x00FF00FF00FF00FFULL;
    };
    const std::uint64_t low = widen(word & 0xFFFFFFFFULL);
    const std::uint64_t high = widen(word >> 32);
    // On a little-endian machine the low half holds the first four bytes of the text, so it goes
    // out first. memcpy keeps the store free of aliasing and alignment rules.
    std::memcpy(out, &low, sizeof low);
    std::memcpy(out + 4, &high, sizeof high);
  } else {
    // Elsewhere the shifts would put the units in the wrong order, so the bytes go back to memory
    // order and are widened one by one.
    unsigned char bytes[sizeof word];
    std::memcpy(bytes, &word, sizeof word);
    for (std::size_t i = 0; i < sizeof word; ++i) out[i] = bytes[i];
  }
}

}  // namespace

// One code point, or the maximal ill-formed part that reads as one U+FFFD.
Utf8CodePoint DecodeUtf8At(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // Only the second byte has a range that depends on the lead; later bytes take the full
  // continuation range. After 0xE0, for instance, a second byte below 0xA0 would spell a code
  // point under U+0800, which fits in two bytes.
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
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
    // A stray continuation byte, 0xC0, 0xC1 or anything from 0xF5 up cannot start a sequence, so
    // it is consumed alone.
    return {0xFFFD, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {0xFFFD, i, false};
    const auto byte = static_cast<unsigned char>(text[at + i]);
    const bool inRange = i == 1 ? byte >= secondMin && byte <= secondMax : IsContinuation(byte);
    // The i bytes accepted so far form one ill-formed part, and the byte that broke the sequence
    // is not consumed, because it may start a character itself. E2 82 41 reads as one U+FFFD of
    // two bytes, then "A".
    if (!inRange) return {0xFFFD, i, false};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, length, true};
}

// Encodes the number as given, without a check for surrogates or values above U+10FFFF, so callers
// must replace those first. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& output, char32_t codePoint) {
  if (codePoint < 0x80) {
    output += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    output += static_cast<char>(0xC0 | (codePoint >> 6));
    output += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    output += static_cast<char>(0xE0 | (codePoint >> 12));
    output += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    output += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    output += static_cast<char>(0xF0 | (codePoint >> 18));
    output += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    output += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    output += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::string ToWellFormedUtf8(std::string_view utf8) {
  if (IsValidUtf8(utf8)) return std::string(utf8);
  std::string text;
  // This is a first estimate, not a limit: a single bad byte grows to the three bytes of U+FFFD.
  text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8CodePoint decoded = DecodeUtf8At(utf8, at);
    if (decoded.valid) {
      text.append(utf8.substr(at, decoded.byteCount));
    } else {
      AppendUtf8(text, 0xFFFD);
    }
    at += decoded.byteCount;
  }
  return text;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string units(utf8.size(), u'\0');  // no byte gives more than one unit, except in pairs
  char16_t* out = units.data();
  for (std::size_t at = 0; at < utf8.size();) {
    // Most text is ASCII: widen it a word at a time.
    std::uint64_t word = 0;
    // The word is loaded only when eight bytes remain. Since units written never exceed bytes
    // read, the buffer then has room for eight more units too.
    if (at + sizeof word <= utf8.size()) {
      std::memcpy(&word, utf8.data() + at, sizeof word);
      // A set high bit in one of the bytes means non-ASCII text. One code point is then decoded
      // below, and the word test is tried again from the new position, which need not be aligned.
      if ((word & 0x8080808080808080ULL) == 0) {
        WidenAsciiWord(word, out);
        out += sizeof word;
        at += sizeof word;
        continue;
      }
    }
    const Utf8CodePoint decoded = DecodeUtf8At(utf8, at);
    if (decoded.value >= 0x10000) {
      // The 20 bits left after the subtraction are split ten and ten. U+1F600 leaves 0xF600, whose
      // upper part 0x3D gives 0xD83D and whose lower part 0x200 gives 0xDE00.
      const char32_t offset = decoded.value - 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (offset >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    } else {
      *out++ = static_cast<char16_t>(decoded.value);
    }
    at += decoded.byteCount;
  }
  // Multi-byte characters produce fewer units than bytes, so the unused tail is cut off.
  units.resize(static_cast<std::size_t>(out - units.data()));
  return units;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string text;
  text.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    // The bound is tested before the next unit is read, so a high surrogate at the very end falls
    // through to the replacement branch.
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      // The low surrogate was used up with the high one; without this step it would be read again
      // as a lone one.
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(text, 0xFFFD);
    } else {
      AppendUtf8(text, unit);
    }
  }
  return text;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8CodePoint decoded = DecodeUtf8At(utf8, at);
    units += UnitsOf(decoded.value);
    at += decoded.byteCount;
  }
  return units;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  // The sum is capped at npos, so the default length, or a very large one, cannot wrap round to a
  // small end.
  const std::size_t end = length > std::string_view::npos - start ? std::string_view::npos : start + length;
  std::string result;
  std::size_t unit = 0;
  for (std::size_t at = 0; at < utf8.size() && unit < end;) {
    const Utf8CodePoint decoded = DecodeUtf8At(utf8, at);
    const std::size_t units = UnitsOf(decoded.value);
    const bool whollyInside = unit >= start && unit + units <= end;
    // True when the range cuts through a character. With "a", U+1F600, "b" and the range starting
    // at 2 with length 1, the pair covers units 1 and 2, so only its second half is wanted and
    // U+FFFD is written.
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

bool ScanValidUtf8(std::string_view text) {
  std::size_t at = 0;
  // Most text is ASCII: skip that part a word at a time.
  for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    // `at` stays at the start of this word, so the loop below examines its bytes again one by one.
    if ((word & 0x8080808080808080ULL) != 0) break;
  }
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {  // the ASCII tail needs no decoding
      ++at;
      continue;
    }
    const Utf8CodePoint decoded = DecodeUtf8At(text, at);
    if (!decoded.valid) return false;
    at += decoded.byteCount;
  }
  return true;
}

}  // namespace sys
