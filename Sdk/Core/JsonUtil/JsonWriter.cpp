#include "Sdk/Core/JsonUtil/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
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

// Compact text is put together a value at a time in a buffer on the stack, which one append writes
// out: a string up to this long, escaped, fits with its quotes, a comma before and a colon after.
constexpr std::size_t kShortText = 48;
constexpr std::size_t kMaxEscapedBytes = 6;  // \u00XX for a control character
constexpr std::size_t kPieceSize = kShortText * kMaxEscapedBytes + 8;

// The escaped text, as WriteStringEscaped writes it, into room enough for it. The characters that
// stand for themselves are told by comparisons, which need no table read.
[[gnu::always_inline]] inline char* PutEscaped(char* out, std::string_view text) {
  std::size_t at = 0;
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

// A short piece goes in a character at a time, which the compiler writes in place: cheaper than the
// calls that copy it.
inline void AppendPiece(std::string& output, const char* piece, const char* end) {
  if (end - piece <= 2) {
    for (; piece < end; ++piece) output.push_back(*piece);
  } else {
    output.append(piece, static_cast<std::size_t>(end - piece));
  }
}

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
  if (!groups.empty() && groups.back() == GroupType::Object && !objectKeyWritten) FailKeyExpected();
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
  char piece[8];
  char* end = CompactPrefix(piece);
  std::memcpy(end, text.data(), text.size());
  AppendPiece(mWriter, piece, end + text.size());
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
  char piece[kFloatingSize + 1];
  char* end = PrettyPrint ? (BeforeValue(), piece) : CompactPrefix(piece);
  if constexpr (std::is_integral_v<Number>) {
    end = std::to_chars(end, piece + sizeof piece, value).ptr;
  } else {
    end = PutFloatingOrNull(end, value);
  }
  AppendPiece(mWriter, piece, end);
  AfterValue();
}

void JsonWriter::Write(std::int32_t value) { WriteNumber(value); }
void JsonWriter::Write(std::int64_t value) { WriteNumber(value); }
void JsonWriter::Write(float value) { WriteNumber(value); }
void JsonWriter::Write(double value) { WriteNumber(value); }

template <bool Key>
void JsonWriter::WriteCompactString(std::string_view text) {
  char piece[kPieceSize];
  char* end = CompactPrefix(piece);
  *end++ = '"';
  end = PutEscaped(end, text);
  *end++ = '"';
  if constexpr (Key) *end++ = ':';
  AppendPiece(mWriter, piece, end);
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
  char piece[kPieceSize];
  while (!text.empty()) {
    const std::size_t size = PieceEnd(text, std::min(text.size(), kShortText));
    AppendPiece(mWriter, piece, PutEscaped(piece, text.substr(0, size)));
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
    char piece[2];
    char* end = CompactPrefix(piece);
    *end++ = opening;
    AppendPiece(mWriter, piece, end);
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
