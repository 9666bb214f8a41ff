/*
 * Converts between bytes and Base64 text through lookup tables built at compile time. Encoding
 * splits each 3-byte group into two 12-bit halves and looks up two characters for each. Decoding
 * first strips the padding, then ORs four lookups into a 24-bit group, gathering a marker for bad
 * characters that is tested after the last group. The public functions differ in alphabet, padding
 * and whether they fill a buffer the caller owns.
 */
#include "Base/Base64.h"

#include <array>
#include <cstring>

#include "Base/Exception.h"

namespace sys {

namespace {

constexpr std::string_view kStandardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Real values run from 0 to 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t kInvalid = 0xFF;

using DecodeTable = std::array<std::uint8_t, 256>;

constexpr DecodeTable MakeDecodeTable(std::string_view alphabet, std::string_view alsoAccepted) {
  DecodeTable table{};
  for (auto& entry : table) entry = kInvalid;
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  // The order of alsoAccepted matters: its characters take the values 62 and up, so with "+/" the
  // plus reads as 62 like "-" and the slash as 63 like "_".
  for (std::size_t i = 0; i < alsoAccepted.size(); ++i) {
    table[static_cast<unsigned char>(alsoAccepted[i])] = static_cast<std::uint8_t>(62 + i);
  }
  return table;
}

constexpr DecodeTable kStandardTable = MakeDecodeTable(kStandardAlphabet, "");
// URL-safe text may also arrive in the standard alphabet.
constexpr DecodeTable kUrlTable = MakeDecodeTable(kUrlAlphabet, "+/");

// Two output characters for every 12 input bits, so a group of 3 bytes takes two lookups.
using PairTable = std::array<std::array<char, 2>, 4096>;

constexpr PairTable MakePairTable(std::string_view alphabet) {
  PairTable table{};
  // The upper six bits of the index choose the first character and the lower six the second: index
  // 65 is 1 and 1, giving "BB".
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = {alphabet[i >> 6], alphabet[i & 0x3F]};
  return table;
}

constexpr PairTable kStandardPairs = MakePairTable(kStandardAlphabet);
constexpr PairTable kUrlPairs = MakePairTable(kUrlAlphabet);

std::size_t EncodedLength(std::size_t byteCount, bool padded) {
  const std::size_t rest = byteCount % 3;
  // Five bytes leave a rest of 2: padded they take 4 + 4 = 8 characters, unpadded 4 + 3 = 7.
  return byteCount / 3 * 4 + (rest == 0 ? 0 : padded ? 4 : rest + 1);
}

// Appends the encoding of `bytes` to `text`.
void Encode(std::string& text, std::span<const std::uint8_t> bytes, std::string_view alphabet, bool padded) {
  const PairTable& pairs = alphabet == kStandardAlphabet ? kStandardPairs : kUrlPairs;
  const std::size_t whole = bytes.size() / 3;
  const std::size_t rest = bytes.size() % 3;
  const std::size_t start = text.size();
  // Filling the new space with "=" up front writes the padding: the code below overwrites just the
  // data characters. Without padding the length leaves no "=" behind.
  text.resize(start + EncodedLength(bytes.size(), padded), '=');
  char* out = text.data() + start;
  const std::uint8_t* in = bytes.data();
  for (std::size_t i = 0; i < whole; ++i, in += 3, out += 4) {
    const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    std::memcpy(out, pairs[group >> 12].data(), 2);
    std::memcpy(out + 2, pairs[group & 0xFFF].data(), 2);
  }
  if (rest != 0) {
    // A last group is widened with zero bits. The single byte 0x4D becomes 0x4D0000, whose top two
    // sextets are 19 and 16, so the text is "TQ" and, when padded, "TQ==".
    const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (rest == 2 ? std::uint32_t{in[1]} << 8 : 0);
    out[0] = alphabet[group >> 18];
    out[1] = alphabet[(group >> 12) & 0x3F];
    if (rest == 2) out[2] = alphabet[(group >> 6) & 0x3F];
  }
}

std::string Encode(std::span<const std::uint8_t> bytes, std::string_view alphabet, bool padded) {
  std::string text;
  Encode(text, bytes, alphabet, padded);
  return text;
}

[[noreturn]] void ThrowInvalid(std::string_view why) {
  throw FormatException("The input is not a valid Base-64 string: " + std::string(why) + ".");
}

// The 6-bit value of each character, already shifted into its place in a 24-bit group (one table per
// place); kInvalidBit marks characters outside the alphabet.
constexpr std::uint32_t kInvalidBit = 1u << 24;
using ShiftedTables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr ShiftedTables MakeShiftedTables(const DecodeTable& table) {
  ShiftedTables shifted{};
  for (std::size_t place = 0; place < 4; ++place) {
    for (std::size_t c = 0; c < 256; ++c) {
      // The first place shifts by 18 bits and the last by 0, so the four values never overlap. The
      // invalid mark is bit 24, above all data bits, and therefore survives the ORs in Decode.
      shifted[place][c] = table[c] == kInvalid ? kInvalidBit : std::uint32_t{table[c]} << (18 - 6 * place);
    }
  }
  return shifted;
}

constexpr ShiftedTables kStandardShifted = MakeShiftedTables(kStandardTable);
constexpr ShiftedTables kUrlShifted = MakeShiftedTables(kUrlTable);

// `text` without its padding; `tail` (0, 2 or 3) characters follow the last whole group.
void Decode(std::string_view text, const ShiftedTables& tables, std::vector<std::uint8_t>& bytes) {
  const std::size_t tail = text.size() % 4;
  // A single leftover character carries 6 bits, too few for a byte.
  if (tail == 1) ThrowInvalid("its length is not possible");
  // A tail of 2 characters yields one byte and a tail of 3 yields two. The old contents are
  // overwritten, and as the character check comes last, a throw from it leaves the vector resized
  // and filled with unusable bytes.
  bytes.resize((text.size() / 4) * 3 + (tail == 0 ? 0 : tail - 1));
  std::uint8_t* out = bytes.data();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::uint32_t invalid = 0;
  for (std::size_t i = 0; i < text.size() / 4; ++i, in += 4, out += 3) {
    const std::uint32_t group = tables[0][in[0]] | tables[1][in[1]] | tables[2][in[2]] | tables[3][in[3]];
    invalid |= group;
    out[0] = static_cast<std::uint8_t>(group >> 16);
    out[1] = static_cast<std::uint8_t>(group >> 8);
    out[2] = static_cast<std::uint8_t>(group);
  }
  if (tail != 0) {
    std::uint32_t group = tables[0][in[0]] | tables[1][in[1]] | (tail == 3 ? tables[2][in[2]] : 0);
    invalid |= group;
    out[0] = static_cast<std::uint8_t>(group >> 16);
    if (tail == 3) out[1] = static_cast<std::uint8_t>(group >> 8);
  }
  // Checked once at the end: a bad character anywhere spoils the whole text.
  if ((invalid & kInvalidBit) != 0) ThrowInvalid("it holds a character outside the alphabet");
}

std::vector<std::uint8_t> Decode(std::string_view text, const ShiftedTables& tables) {
  std::vector<std::uint8_t> bytes;
  Decode(text, tables, bytes);
  return bytes;
}

// The text without its "=" padding, which must complete the last group.
std::string_view WithoutPadding(std::string_view text) {
  // At most two "=" are counted. A third stays in the data, as in "A===", and is then refused by
  // Decode as a character outside the alphabet.
  std::size_t padding = 0;
  while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  if (padding > 0 && text.size() % 4 != 0) ThrowInvalid("its padding is misplaced");
  const std::string_view data = text.substr(0, text.size() - padding);
  if (padding > 0 && data.size() % 4 != 4 - padding) ThrowInvalid("its padding is misplaced");
  return data;
}

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) { return Encode(bytes, kStandardAlphabet, true); }

std::string ToBase64(std::string_view bytes) {
  return ToBase64(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes) {
  Encode(text, bytes, kStandardAlphabet, true);
}

std::vector<std::uint8_t> FromBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  FromBase64(text, bytes);
  return bytes;
}

void FromBase64(std::string_view text, std::vector<std::uint8_t>& bytes) {
  // The standard form must be padded: "TQ" stops here, while FromBase64Url accepts it.
  if (text.size() % 4 != 0) ThrowInvalid("its length is not a multiple of 4");
  Decode(WithoutPadding(text), kStandardShifted, bytes);
}

std::string ToBase64Url(std::span<const std::uint8_t> bytes) { return Encode(bytes, kUrlAlphabet, false); }

std::vector<std::uint8_t> FromBase64Url(std::string_view text) { return Decode(WithoutPadding(text), kUrlShifted); }

}  // namespace sys
