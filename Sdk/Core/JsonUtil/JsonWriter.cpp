#include "Sdk/Core/JsonUtil/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

namespace {

char* PutUnicodeEscape(char* out, char32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  *out++ = '\\';
  *out++ = 'u';
  for (int shift = 12; shift >= 0; shift -= 4) *out++ = kHex[(code >> shift) & 0xF];
  return out;
}

// The ASCII characters a JSON string holds as they are: not a control, DEL, a quote or a backslash.
constexpr auto kStandsForItself = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0x20; c < 0x7F; ++c) table[c] = c != '"' && c != '\\';
  return table;
}();

// Text goes into the output a piece at a time (a value with the comma before it, a key with its
// quotes and colon): the output grows by a room of a size the compiler knows, which it fills in place,
// the piece is put into the room and the output cut back to the piece's end. Growing by a length known
// only at run time would cost a call, and a piece put together on the stack and copied over would be
// read back before its bytes are stored, which stalls.
template <std::size_t Size>
class OutputRoom {
 public:
  explicit OutputRoom(std::string& output) : output_(output), start_(output.size()) {
    output.append(kZeros.data(), Size);
  }
  OutputRoom(const OutputRoom&) = delete;
  OutputRoom& operator=(const OutputRoom&) = delete;

  char* begin() const { return output_.data() + start_; }
  // `end` lies in the room.
  void CutAt(const char* end) { output_.erase(static_cast<std::size_t>(end - output_.data())); }

 private:
  static constexpr std::array<char, Size> kZeros{};
  std::string& output_;
  const std::size_t start_;
};

// A compact string up to this long goes in as one piece; escaped, it fits with its quotes, a comma
// before and a colon after. Most text stands for itself and is first tried in a room that fits it so.
constexpr std::size_t kShortText = 48;
constexpr std::size_t kMaxEscapedBytes = 6;  // \u00XX for a control character
constexpr std::size_t kPieceSize = kShortText * kMaxEscapedBytes + 8;
constexpr std::size_t kPlainPieceSize = 64;
static_assert(kPlainPieceSize >= kShortText + 4);

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t Word(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

std::uint32_t HalfWord(const char* bytes) {
  std::uint32_t half = 0;
  std::memcpy(&half, bytes, sizeof half);
  return half;
}

// Whether any of the eight bytes of `word` needs escaping or decoding: a control, a quote, a
// backslash, DEL or a byte above 0x7F. A carry or borrow between bytes only starts at such a byte.
constexpr bool HoldsSpecialByte(std::uint64_t word) {
  const auto hasZeroByte = [](std::uint64_t value) { return (value - kEveryByte) & ~value & kHighBits; };
  const std::uint64_t outsidePrintable = (word - 0x20 * kEveryByte) | (word + kEveryByte) | word;
  return ((outsidePrintable & kHighBits) | hasZeroByte(word ^ ('"' * kEveryByte)) |
          hasZeroByte(word ^ ('\\' * kEveryByte))) != 0;
}

// Copies the text's leading characters that stand for themselves eight bytes at a time, the last
// eight or a short text's bytes read overlapping, as byte comparisons cost a branch each; the count
// copied: all of the text, or a count before its first special byte, at most seven short of it.
inline std::size_t CopyPlainWords(char* out, std::string_view text) {
  const char* in = text.data();
  const std::size_t size = text.size();
  if (size >= sizeof(std::uint64_t)) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
      const std::uint64_t word = Word(in + at);
      if (HoldsSpecialByte(word)) return at;
      std::memcpy(out + at, &word, sizeof word);
    }
    if (at == size) return size;
    const std::uint64_t last = Word(in + size - sizeof last);
    if (HoldsSpecialByte(last)) return at;
    std::memcpy(out + size - sizeof last, &last, sizeof last);
    return size;
  }
  if (size >= sizeof(std::uint32_t)) {
    const std::uint32_t first = HalfWord(in);
    const std::uint32_t last = HalfWord(in + size - sizeof last);
    if (HoldsSpecialByte(first | std::uint64_t{last} << 32)) return 0;
    std::memcpy(out, &first, sizeof first);
    std::memcpy(out + size - sizeof last, &last, sizeof last);
    return size;
  }
  if (size == 0) return 0;
  // One to three bytes: the first, the middle and the last cover them; the rest of the word is 'a'.
  const auto first = static_cast<unsigned char>(in[0]);
  const auto middle = static_cast<unsigned char>(in[size / 2]);
  const auto last = static_cast<unsigned char>(in[size - 1]);
  constexpr std::uint64_t kPlainPadding = 'a' * (kEveryByte << 24);
  if (HoldsSpecialByte(first | middle << 8 | std::uint64_t{last} << 16 | kPlainPadding)) return 0;
  out[0] = in[0];
  out[size / 2] = in[size / 2];
  out[size - 1] = in[size - 1];
  return size;
}

// The escaped text, as WriteStringEscaped writes it, into room enough for it. After the words copied
// plainly, the characters that stand for themselves are told by comparisons, which need no table read.
[[gnu::always_inline]] inline char* PutEscaped(char* out, std::string_view text) {
  std::size_t at = CopyPlainWords(out, text);
  out += at;
  for (; at < text.size(); ++at) {
    // 0x20–0x7E but the quote and the backslash; a byte above 0x7F is negative as a signed char
    const auto c = static_cast<signed char>(text[at]);
    if (c < 0x20 || c == '"' || c == '\\' || c == 0x7F) break;
    *out++ = static_cast<char>(c);
  }
  for (; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (kStandsForItself[byte]) {
      *out++ = static_cast<char>(byte);
      ++at;
      continue;
    }
    if (byte >= 0x80) {
      const sys::Utf8CodePoint decoded = sys::DecodeUtf8At(text, at);
      if (decoded.valid && decoded.value > 0x9F) {
        for (std::size_t i = 0; i < decoded.byteCount; ++i) *out++ = text[at + i];
      } else if (decoded.value <= 0x9F) {
        out = PutUnicodeEscape(out, decoded.value);  // the C1 controls
      } else {
        *out++ = '\xEF';  // U+FFFD for an ill-formed sequence
        *out++ = '\xBF';
        *out++ = '\xBD';
      }
      at += decoded.byteCount;
      continue;
    }
    char escape = 0;
    switch (byte) {
      case '\b': escape = 'b'; break;
      case '\t': escape = 't'; break;
      case '\n': escape = 'n'; break;
      case '\f': escape = 'f'; break;
      case '\r': escape = 'r'; break;
      case '"': escape = '"'; break;
      case '\\': escape = '\\'; break;
      default: break;
    }
    if (escape != 0) {
      *out++ = '\\';
      *out++ = escape;
    } else {
      out = PutUnicodeEscape(out, byte);  // the other C0 controls and DEL
    }
    ++at;
  }
  return out;
}

// Where a piece of at most `size` bytes of the text ends: before the byte at `size` when that starts a
// character, else before the start of the character it belongs to, at most three bytes back. A
// continuation byte with no first byte that close is a character of its own.
std::size_t PieceEnd(std::string_view text, std::size_t size) {
  for (std::size_t end = size; end + 3 >= size && end > 0; --end) {
    if (end == text.size() || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) return end;
  }
  return size;
}

// Room for any floating-point text the general form writes: 17 digits, a sign, a point, up to 15
// zeros before the digits or after them, and an exponent.
constexpr std::size_t kFloatingSize = 48;

// The invariant general form of a finite value (sys::ToInvariantString without a format): the
// shortest digits that read back to the value, written plainly while the decimal exponent lies from
// -4 up to the digit count or `plainDigits`, whichever is more, in d.dddE+XX form beyond; "-0" keeps its
// sign. Written here without the strings of the general formatter.
template <class Floating>
char* PutFloating(char* out, Floating value, int plainDigits) {
  char shortest[kFloatingSize];
  const char* end = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
  const char* at = shortest;
  const bool negative = *at == '-';
  if (negative) ++at;
  // d[.ddd]e±XX
  char digits[kFloatingSize];
  int count = 0;
  digits[count++] = *at++;
  if (*at == '.') {
    for (++at; *at != 'e'; ++at) digits[count++] = *at;
  }
  ++at;  // 'e'
  const bool negativeExponent = *at == '-';
  int exponent = 0;
  for (++at; at < end; ++at) exponent = exponent * 10 + (*at - '0');
  if (negativeExponent) exponent = -exponent;
  while (count > 0 && digits[count - 1] == '0') --count;
  if (negative) *out++ = '-';
  if (count == 0) {
    *out++ = '0';
    return out;
  }
  int point = exponent + 1;  // the digits are 0.ddd × 10^point
  const bool scientific = point > std::max(count, plainDigits) || point < -3;
  if (scientific) point = 1;
  if (point > 0) {
    for (int i = 0; i < point; ++i) *out++ = i < count ? digits[i] : '0';
  } else {
    *out++ = '0';
  }
  if (count > std::max(point, 0)) {
    *out++ = '.';
    for (int i = point; i < 0; ++i) *out++ = '0';
    for (int i = std::max(point, 0); i < count; ++i) *out++ = digits[i];
  }
  if (scientific) {
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    out = std::to_chars(out, out + 4, magnitude).ptr;
  }
  return out;
}

// A number with the comma before it, in whole words: an integer's sign and digits, or the
// floating-point text.
template <class Number>
constexpr std::size_t kNumberPieceSize =
    (1 + (std::is_integral_v<Number> ? std::numeric_limits<Number>::digits10 + 2 : kFloatingSize) + 7) / 8 * 8;

template <class Floating>
char* PutFloatingOrNull(char* out, Floating value) {
  if (!std::isfinite(value)) {
    std::memcpy(out, "null", 4);
    return out + 4;
  }
  return PutFloating(out, value, std::is_same_v<Floating, float> ? 7 : 15);
}

}  // namespace

JsonWriter::JsonWriter(std::string& output, bool prettyPrint) : PrettyPrint(prettyPrint), mWriter(output) {
  groups.reserve(10);
  mWriter.reserve(mWriter.size() + 256);
}

void JsonWriter::BeforeValue() {
  CheckValueExpected();
  if (comma) {
    mWriter += ',';
    EmitNewline(Depth());
  }
  comma = false;
}

void JsonWriter::AfterValue() {
  comma = true;
  objectKeyWritten = false;
}

void JsonWriter::EmitNewline(std::size_t indent) {
  if (!PrettyPrint) return;
  mWriter += '\n';
  for (std::size_t i = 0; i < indent; ++i) mWriter += TabString;
}

void JsonWriter::WriteRawValue(std::string_view text) {
  BeforeValue();
  mWriter += text;
  AfterValue();
}

void JsonWriter::FailKeyExpected() {
  throw sys::InvalidOperationException("Attempted to write a value when an object key was expected.");
}

void JsonWriter::WriteCompactValue(std::string_view text) {
  CheckValueExpected();
  OutputRoom<8> room(mWriter);
  char* end = PutComma(room.begin());
  std::memcpy(end, text.data(), text.size());
  room.CutAt(end + text.size());
  AfterValue();
}

void JsonWriter::WriteNull() {
  if (!PrettyPrint) return WriteCompactValue("null");
  WriteRawValue("null");
}

void JsonWriter::Write(bool value) {
  if (!PrettyPrint) return WriteCompactValue(value ? "true" : "false");
  WriteRawValue(value ? "true" : "false");
}

template <class Number>
void JsonWriter::WriteNumber(Number value) {
  if (PrettyPrint) {
    BeforeValue();
  } else {
    CheckValueExpected();
  }
  constexpr std::size_t kSize = kNumberPieceSize<Number>;
  OutputRoom<kSize> room(mWriter);
  char* end = PutComma(room.begin());
  if constexpr (std::is_integral_v<Number>) {
    end = std::to_chars(end, room.begin() + kSize, value).ptr;
  } else {
    end = PutFloatingOrNull(end, value);
  }
  room.CutAt(end);
  AfterValue();
}

void JsonWriter::Write(std::int32_t value) { WriteNumber(value); }
void JsonWriter::Write(std::int64_t value) { WriteNumber(value); }
void JsonWriter::Write(float value) { WriteNumber(value); }
void JsonWriter::Write(double value) { WriteNumber(value); }

// The compact piece of a text up to `Size - 4` bytes when all of it stands for itself: the comma
// before it when asked, the text in quotes, a key's colon; false, with nothing written, when it does not.
template <bool Key, std::size_t Size>
[[gnu::always_inline]] inline bool PutPlainString(std::string& output, bool comma, std::string_view text) {
  OutputRoom<Size> room(output);
  char* const quote = room.begin() + (comma ? 1 : 0);
  if (CopyPlainWords(quote + 1, text) != text.size()) {
    room.CutAt(room.begin());
    return false;
  }
  if (comma) *room.begin() = ',';
  *quote = '"';
  char* end = quote + 1 + text.size();
  *end++ = '"';
  if constexpr (Key) *end++ = ':';
  room.CutAt(end);
  return true;
}

// The compact piece of a short text with characters to escape, out of its callers' way.
template <bool Key>
[[gnu::noinline]] void PutEscapedString(std::string& output, bool comma, std::string_view text) {
  OutputRoom<kPieceSize> room(output);
  char* end = room.begin();
  if (comma) *end++ = ',';
  *end++ = '"';
  end = PutEscaped(end, text);
  *end++ = '"';
  if constexpr (Key) *end++ = ':';
  room.CutAt(end);
}

// Keys and values this short, the most common, fit plainly in a room of one 16-byte copy.
constexpr std::size_t kSmallPieceSize = 16;

template <bool Key>
void JsonWriter::WriteCompactString(std::string_view text) {
  CheckValueExpected();
  const bool plain = text.size() + 4 <= kSmallPieceSize ? PutPlainString<Key, kSmallPieceSize>(mWriter, comma, text)
                                                        : PutPlainString<Key, kPlainPieceSize>(mWriter, comma, text);
  if (!plain) PutEscapedString<Key>(mWriter, comma, text);
  comma = false;
}

void JsonWriter::Write(std::string_view text) {
  if (!PrettyPrint && text.size() <= kShortText) {
    WriteCompactString<false>(text);
    AfterValue();
    return;
  }
  BeforeValue();
  WriteStringEscaped(text);
  AfterValue();
}

// Escaped a piece at a time, each piece ending before a character's first byte, so that no UTF-8
// sequence is cut and each piece escapes as the whole text would.
void JsonWriter::WriteStringEscaped(std::string_view text) {
  mWriter += '"';
  while (!text.empty()) {
    const std::size_t size = PieceEnd(text, std::min(text.size(), kShortText));
    OutputRoom<kPieceSize> room(mWriter);
    room.CutAt(PutEscaped(room.begin(), text.substr(0, size)));
    text.remove_prefix(size);
  }
  mWriter += '"';
}

void JsonWriter::ObjectKey(std::string_view key) {
  objectKeyWritten = true;
  if (!PrettyPrint && key.size() <= kShortText) return WriteCompactString<true>(key);
  BeforeValue();
  WriteStringEscaped(key);
  mWriter += ':';
}

void JsonWriter::PutNull(std::string_view key) {
  ObjectKey(key);
  WriteNull();
}
void JsonWriter::Put(std::string_view key, bool value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, std::int32_t value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, std::int64_t value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, float value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, double value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, std::string_view text) { PutValue(key, text); }

void JsonWriter::PutSerialized(std::string_view key, std::string_view json) {
  ObjectKey(key);
  WriteSerialized(json);
}

void JsonWriter::GroupBegin(GroupType type, char opening) {
  if (PrettyPrint) {
    BeforeValue();
    mWriter += opening;
    EmitNewline(Depth() + 1);
  } else {
    CheckValueExpected();
    if (comma) mWriter += ',';
    comma = false;
    mWriter += opening;
  }
  groups.push_back(type);
  // A group opened right after a key starts afresh: an object's first value still needs its own key.
  objectKeyWritten = false;
}

void JsonWriter::ArrayBegin(std::int32_t) { GroupBegin(GroupType::Array, '['); }
void JsonWriter::ObjectBegin(std::int32_t) { GroupBegin(GroupType::Object, '{'); }

void JsonWriter::FailGroupEnd(const char* message) { throw sys::InvalidOperationException(message); }

void JsonWriter::ArrayEnd() {
  if (groups.empty()) FailGroupEnd("Attempted to end an array while not in an array.");
  const GroupType closed = groups.back();
  groups.pop_back();
  if (closed == GroupType::Object) FailGroupEnd("Attempted to end an array while inside an object.");
  if (PrettyPrint) EmitNewline(Depth());
  mWriter += ']';
  AfterValue();
}

void JsonWriter::ObjectEnd() {
  if (groups.empty()) FailGroupEnd("Attempted to end an object while not in an object.");
  const GroupType closed = groups.back();
  groups.pop_back();
  if (closed != GroupType::Object) FailGroupEnd("Attempted to end an object while inside an array.");
  if (PrettyPrint) EmitNewline(Depth());
  mWriter += '}';
  AfterValue();
}

void JsonWriter::WriteSerialized(std::string_view json) { WriteSerialized(json, true); }

}  // namespace Qalvi::Core::JsonUtil
