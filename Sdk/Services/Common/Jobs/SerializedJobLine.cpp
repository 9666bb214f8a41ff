#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/Utf16.h"

namespace Qalvi::Qdk::Services::Common::SerializedJobLine {

namespace {

struct Character {
  char32_t codePoint;
  std::size_t unitIndex;
  std::size_t byteCount;
};

// The characters that begin within the first `units` UTF-16 units, handed to `visit` in order.
template <class Visit>
void ForLeadingCharacters(std::string_view text, std::size_t units, Visit visit) {
  std::size_t unitIndex = 0;
  for (std::size_t at = 0; at < text.size() && unitIndex < units;) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Job lines are mostly ASCII, which needs no decoding.
    const sys::Utf8CodePoint decoded = byte < 0x80 ? sys::Utf8CodePoint{byte, 1, true} : sys::DecodeUtf8At(text, at);
    const std::size_t byteCount = decoded.byteCount == 0 ? 1 : decoded.byteCount;
    const char32_t codePoint = decoded.valid ? decoded.value : U'\uFFFD';
    if (!visit(Character{codePoint, unitIndex, byteCount})) return;
    unitIndex += codePoint > 0xFFFF ? 2 : 1;
    at += byteCount;
  }
}

bool IsControl(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Whether the first `units` bytes (or the whole text, when shorter) are printable ASCII, each one unit
// and no control character: tested a word at a time, as most job lines begin. The words overlap
// rather than leave bytes to test one by one, and are tested together, with no branch between them.
bool StartsPrintableAscii(std::string_view text, std::size_t units) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const auto outside = [&](std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, kWord);
    // A high bit set in the byte, or in the byte less 0x20 (below the space), or in the byte plus one
    // (0x7F, DEL).
    return (word | (word - 0x20 * kOnes) | (word + kOnes)) & kHighs;
  };
  const std::size_t end = std::min(text.size(), units);
  std::size_t at = 0;
  std::uint64_t found = 0;
  // Two words from each end cover up to four words.
  for (; end >= 2 * kWord && at + 4 * kWord < end; at += 2 * kWord) found |= outside(at) | outside(at + kWord);
  if (end >= 2 * kWord) {
    return (found | outside(at) | outside(at + kWord) | outside(end - 2 * kWord) | outside(end - kWord)) == 0;
  }
  if (end >= kWord) return (outside(0) | outside(end - kWord)) == 0;
  for (; at < end; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte >= 0x7F) return false;
  }
  return true;
}

// A UTF-16 unit stands for at most three bytes (a character of three, or an ill-formed part of up to
// three), so a longer line is long enough without being measured.
bool IsTooShort(std::string_view line) {
  return line.size() < 3 * MinLineUnits && sys::Utf16Length(line) < MinLineUnits;
}
bool IsWhiteSpace(char32_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x85; }

// The position of the line's last comma, or npos. A job line ends in a short additional part, so its
// last two words are searched here first, a word at a time; the rest by the C library, a word at a
// time too, where the string's own search goes back a byte at a time.
std::size_t LastComma(std::string_view line) {
  std::size_t end = line.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (int words = 0; words < 2 && end >= kWord; ++words, end -= kWord) {
      std::uint64_t word = 0;
      std::memcpy(&word, line.data() + end - kWord, kWord);
      const std::uint64_t differs = word ^ (static_cast<std::uint64_t>(',') * kOnes);
      // The high bit of exactly each byte that is a comma: no carry crosses a byte.
      const std::uint64_t commas = ~(((differs & kLows) + kLows) | differs | kLows);
      if (commas != 0) return end - kWord + static_cast<std::size_t>(63 - std::countl_zero(commas)) / 8;
    }
  }
  const void* comma = end == 0 ? nullptr : memrchr(line.data(), ',', end);
  return comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line.data()) : std::string_view::npos;
}

// The last control character among the first units (the format's readers, scanning back from it,
// always reported the last), or none.
std::optional<Character> LastWrongCharacter(std::string_view line) {
  std::optional<Character> wrong;
  ForLeadingCharacters(line, ScannedUnits, [&](const Character& character) {
    if (IsControl(character.codePoint) && !IsWhiteSpace(character.codePoint)) wrong = character;
    return true;
  });
  return wrong;
}

// The rules in the order they are tested; the first one broken is the one reported.
enum class Rule { Kept, NotEmpty, NotTooShort, NotTooLong, NoWrongCharacter, HasComma, NotEndingWithComma };

struct Judgement {
  Rule broken;
  // The last comma, when no rule is broken.
  std::size_t comma;
};

// Builds no text: a line read back or written is judged on every call, its reason rarely needed.
Judgement Judge(std::string_view line) {
  constexpr std::size_t npos = std::string_view::npos;
  if (line.empty()) return {Rule::NotEmpty, npos};
  if (IsTooShort(line)) return {Rule::NotTooShort, npos};
  if (line.size() > MaxLineBytes) return {Rule::NotTooLong, npos};
  if (!StartsPrintableAscii(line, ScannedUnits) && LastWrongCharacter(line)) return {Rule::NoWrongCharacter, npos};
  const std::size_t comma = LastComma(line);
  if (comma == npos) return {Rule::HasComma, npos};
  if (comma == line.size() - 1) return {Rule::NotEndingWithComma, npos};
  return {Rule::Kept, comma};
}

}  // namespace

std::optional<std::string> Invalidity(std::string_view line) {
  switch (Judge(line).broken) {
    case Rule::Kept:
      return std::nullopt;
    case Rule::NotEmpty:
      return "Serialized string is null or empty";
    case Rule::NotTooShort:
      return "Serialized string is too short";
    case Rule::NotTooLong:
      return "Serialized string is longer than " + sys::ToInvariantString(static_cast<std::int64_t>(MaxLineBytes)) +
             " bytes";
    case Rule::NoWrongCharacter: {
      const Character wrong = *LastWrongCharacter(line);
      return "Serialized string contains wrong char with code " +
             sys::ToInvariantString(static_cast<std::int64_t>(wrong.codePoint)) + " at position " +
             sys::ToInvariantString(static_cast<std::int64_t>(wrong.unitIndex));
    }
    case Rule::HasComma:
      return "Serialized string does not contain 'comma' as separator";
    case Rule::NotEndingWithComma:
      return "Serialized string ends with 'comma'";
  }
  return std::nullopt;
}

std::size_t ValidSeparator(std::string_view line) {
  const Judgement judgement = Judge(line);
  return judgement.broken == Rule::Kept ? judgement.comma : std::string_view::npos;
}

Parts SplitAtLastComma(std::string_view line) {
  const std::size_t comma = LastComma(line);
  if (comma == std::string_view::npos) throw sys::FormatException("The job line has no comma: " + std::string(line));
  return {line.substr(0, comma), line.substr(comma + 1)};
}

std::string_view Prefix(std::string_view text, std::size_t units) {
  std::size_t bytes = 0;
  ForLeadingCharacters(text, units, [&](const Character& character) {
    if (character.unitIndex + (character.codePoint > 0xFFFF ? 2 : 1) > units) return false;
    bytes += character.byteCount;
    return true;
  });
  return text.substr(0, bytes);
}

}  // namespace Qalvi::Qdk::Services::Common::SerializedJobLine
