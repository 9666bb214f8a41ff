/*
 * Decodes a slice of raw JSON string text on demand, and compares or hashes it without first
 * building the decoded text. The public constructors turn UTF-16 offsets into byte positions, and
 * the later steps work on those bytes. Units is the common walk that resolves escapes for the
 * length, the UTF-16 text, the hash and the comparison with UTF-8 text; unescaped slices have
 * shorter paths where the input's form allows. Length and hash are cached in the slice once
 * computed. A bad escape raises only when a walk reaches it, so construction accepts one.
 */
#include "Sdk/Core/JsonUtil/JsonString.h"

#include <cstring>

#include "Base/Exception.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

namespace {

using detail::JsonInput;

std::shared_ptr<const std::u16string> Required(std::shared_ptr<const std::u16string> text) {
  if (!text) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'baseString')");
  return text;
}

// Runs while the delegating constructor's arguments are evaluated, so a null text raises here
// before its size is read.
std::int32_t LengthOf(const std::shared_ptr<const std::u16string>& text) {
  return static_cast<std::int32_t>(Required(text)->size());
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The cast matters: where char is signed, a byte from 0x80 up would be negative and pass for
// ASCII.
bool IsAsciiText(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The unescaped UTF-16 units of the raw bytes [at, end) one by one; a bad escape raises when reached.
class Units {
 public:
  // Positions are byte offsets into the whole input, not into the slice. The input is held by
  // reference and must outlive the walk.
  Units(const JsonInput& input, std::int32_t at, std::int32_t end)
      : input_(input), bytes_(input.Bytes()), at_(at), end_(end) {}

  bool AtEnd() const { return at_ >= end_; }
  std::int32_t At() const { return at_; }

  char16_t Next() {
    const auto byte = static_cast<unsigned char>(bytes_[at_]);
    if (byte == '\\') return Escape();
    if (byte < 0x80) {
      ++at_;
      return byte;
    }
    std::int32_t next = 0;
    const char16_t unit = input_.UnitAt(at_, next);
    at_ = next;
    return unit;
  }

 private:
  // Moves at_ only once the whole escape has been read, so a raise leaves the position on the
  // backslash.
  char16_t Escape() {
    std::int32_t index = at_ + 1;
    // The reader never ends a slice on an opening backslash, but a hand-made slice may.
    if (index >= end_) {
      throw sys::ArgumentException("Invalid escape sequence at the end of the string.  String: " + input_.WholeUtf8());
    }
    const auto escape = static_cast<unsigned char>(bytes_[index]);
    char16_t simple = 0;
    switch (escape) {
      case '"':
      case '/':
      case '\\': simple = escape; break;
      case 'b': simple = 8; break;
      case 'f': simple = 12; break;
      case 'n': simple = 10; break;
      case 'r': simple = 13; break;
      case 't': simple = 9; break;
      case 'u': break;
      default: {
        // The offending character may take several bytes, so it is decoded to a unit for the
        // message; `next` is not used afterwards.
        std::int32_t next = 0;
        const char16_t unit = escape < 0x80 ? char16_t{escape} : input_.UnitAt(index, next);
        throw sys::ArgumentException("Invalid escape sequence '" + sys::ToUtf8(std::u16string_view(&unit, 1)) +
                                     "' at pos " + std::to_string(input_.UnitsBefore(index)) +
                                     ".  String: " + input_.WholeUtf8());
      }
    }
    if (escape != 'u') {
      at_ = index + 1;
      return simple;
    }
    ++index;
    char16_t value = 0;
    for (int digit = 0; digit < 4; ++digit, ++index) {
      const char16_t hex = index < end_ ? static_cast<unsigned char>(bytes_[index]) : u'\0';
      const int nibble = JsonString::ParseHexDigit(hex);
      if (nibble < 0) {
        throw sys::ArgumentException("Invalid hex character at position " + std::to_string(input_.UnitsBefore(index)) +
                                     ".  String: " + input_.WholeUtf8());
      }
      value = static_cast<char16_t>((value << 4) | nibble);
    }
    at_ = index;
    return value;
  }

  const JsonInput& input_;
  const char* bytes_;
  std::int32_t at_;
  std::int32_t end_;
};

// The raw units, escapes as they stand.
std::u16string RawUnits(const JsonInput& input, std::int32_t at, std::int32_t end) {
  // UnitAt also moves `at` on. A backslash counts as an ordinary unit here, so \n gives two units
  // where Units gives one.
  std::u16string units;
  while (at < end) units += input.UnitAt(at, at);
  return units;
}

}  // namespace

JsonString::JsonString(std::shared_ptr<const std::u16string> baseString)
    : JsonString(baseString, 0, LengthOf(baseString)) {}

JsonString::JsonString(std::shared_ptr<const std::u16string> baseString, std::int32_t offset,
                       std::int32_t escapedLength) {
  baseString = Required(std::move(baseString));
  const auto size = static_cast<std::int64_t>(baseString->size());
  // Added in 64 bits, since offset 1 with length 2147483647 would overflow 32 bits before the
  // comparison. An empty slice at the very end of the text passes.
  if (offset < 0 || escapedLength < 0 || offset + static_cast<std::int64_t>(escapedLength) > size) {
    throw sys::ArgumentOutOfRangeException("The slice lies outside its text.");
  }
  // A new input comes with its first reader's lend, which hands its count over to the slice.
  detail::JsonLend* lend = JsonInput::FromUtf16(std::move(baseString));
  input_ = lend->Input();
  // The slice takes its own count before the lend is let go. lend_ stays null, so the destructor
  // gives this count back through Release.
  input_->Retain();
  lend->ReaderGone();
  start_ = input_->PositionOfUnit(offset);
  size_ = input_->PositionOfUnit(offset + escapedLength) - start_;
  hasEscape_ = std::memchr(input_->Bytes() + start_, '\\', static_cast<std::size_t>(size_)) != nullptr;
}

int JsonString::ParseHexDigit(char16_t character) {
  if (character >= u'0' && character <= u'9') return character - u'0';
  if (character >= u'a' && character <= u'f') return character - u'a' + 10;
  if (character >= u'A' && character <= u'F') return character - u'A' + 10;
  return -1;
}

std::int32_t JsonString::ComputeLength() const {
  if (!hasEscape_) {
    length_ = input_->UnitsBetween(start_, start_ + size_);
  } else {
    // Raw a\n takes three bytes but counts two units. If an escape raises, length_ stays negative
    // and the next call walks again.
    std::int32_t count = 0;
    for (Units units(*input_, start_, start_ + size_); !units.AtEnd(); ++count) units.Next();
    length_ = count;
  }
  return length_;
}

std::u16string JsonString::ToUtf16String() const {
  if (IsEmpty()) return {};
  std::u16string text;
  text.reserve(static_cast<std::size_t>(size_));
  for (Units units(*input_, start_, start_ + size_); !units.AtEnd();) text += units.Next();
  return text;
}

std::string JsonString::ToString() const {
  if (!input_->IsUtf8()) return sys::ToUtf8(ToUtf16String());
  if (!hasEscape_) return std::string(RawBytes());
  return UnescapedUtf8();
}

// What converting the unescaped units to UTF-8 gives, without making them: the raw runs of well-formed
// UTF-8 stand as they are, and only an escaped high surrogate followed by an escaped low one makes a
// pair; any other surrogate becomes U+FFFD.
std::string JsonString::UnescapedUtf8() const {
  const char* bytes = input_->Bytes();
  const std::int32_t end = start_ + size_;
  std::string text;
  text.reserve(static_cast<std::size_t>(size_));
  // An escaped high surrogate waiting for its partner; 0 means none, which no surrogate can equal.
  char16_t pendingHigh = 0;
  const auto flushPending = [&] {
    if (pendingHigh != 0) sys::AppendUtf8(text, 0xFFFD);
    pendingHigh = 0;
  };
  for (std::int32_t at = start_; at < end;) {
    const void* backslash = std::memchr(bytes + at, '\\', static_cast<std::size_t>(end - at));
    const std::int32_t runEnd = backslash ? static_cast<std::int32_t>(static_cast<const char*>(backslash) - bytes) : end;
    if (runEnd > at) {
      // Raw text after a waiting high surrogate means that no escaped low one follows directly, so
      // U+FFFD goes in before the run.
      flushPending();
      text.append(bytes + at, static_cast<std::size_t>(runEnd - at));
      at = runEnd;
      continue;
    }
    // `at` is on a backslash here. A fresh walk decodes this one escape, and its end becomes the
    // next position.
    Units units(*input_, at, end);
    const char16_t unit = units.Next();
    at = units.At();
    if (pendingHigh != 0 && IsLowSurrogate(unit)) {
      sys::AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(pendingHigh) - 0xD800) << 10) + (unit - 0xDC00));
      pendingHigh = 0;
      continue;
    }
    // Reached with a high surrogate waiting when the new unit is not a low one. Of two high ones
    // in a row, the first becomes U+FFFD and the second waits.
    flushPending();
    if (IsHighSurrogate(unit)) {
      pendingHigh = unit;
    } else {
      sys::AppendUtf8(text, IsLowSurrogate(unit) ? 0xFFFD : unit);
    }
  }
  // A high surrogate may be the last escape of the slice.
  flushPending();
  return text;
}

bool JsonString::Equals(std::string_view text) const {
  if (!hasEscape_ && input_->IsUtf8()) {
    // Well-formed raw bytes: the same bytes are the same units, and ASCII on either side differs from
    // anything but the same bytes.
    const std::string_view raw = RawBytes();
    if (raw == text) return true;
    // When both sides hold non-ASCII bytes, differing bytes do not settle it, and the units are
    // compared below.
    if (IsAscii() || IsAsciiText(text) || IsAsciiText(raw)) return false;
  }
  Units units(*input_, start_, start_ + size_);
  char16_t pendingLow = 0;  // the second unit of a code point above U+FFFF
  // The second condition gives a last character above U+FFFF its low unit after the text's bytes
  // have run out.
  for (std::size_t at = 0; at < text.size() || pendingLow != 0;) {
    char16_t expected = pendingLow;
    if (pendingLow != 0) {
      pendingLow = 0;
    } else {
      const sys::Utf8CodePoint decoded = sys::DecodeUtf8At(text, at);
      at += decoded.byteCount;
      if (decoded.value >= 0x10000) {
        // U+10437 gives offset 0x437, so the high unit is 0xD801 and the low one 0xDC37.
        const char32_t offset = decoded.value - 0x10000;
        expected = static_cast<char16_t>(0xD800 + (offset >> 10));
        pendingLow = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
      } else {
        expected = static_cast<char16_t>(decoded.value);
      }
    }
    // Stops at the first difference, so a bad escape further on is not reached and does not raise.
    if (units.AtEnd() || units.Next() != expected) return false;
  }
  // The text is used up; units left over mean that it was only a prefix of the slice.
  return units.AtEnd();
}

bool JsonString::Equals(const JsonString& other) const {
  if (GetHashCode() != other.GetHashCode()) return false;
  // Each form of the bytes stands for its units one way only; across forms, the units decide.
  if (input_->IsUtf8() == other.input_->IsUtf8()) return RawBytes() == other.RawBytes();
  return RawUnits(*input_, start_, start_ + size_) ==
         RawUnits(*other.input_, other.start_, other.start_ + other.size_);
}

bool JsonString::Equals(const sys::Object& other) const {
  if (const auto* text = other.As<std::string>()) return Equals(std::string_view(*text));
  if (const auto* slice = other.As<JsonString>()) return Equals(*slice);
  return false;
}

std::int32_t JsonString::ComputeHash() const {
  // Starting from 1, "ab" gives 1 * 33 + 97 = 130, then 130 * 33 + 98 = 4388. Both branches hash
  // unescaped units, so an escaped spelling hashes like the plain one.
  std::uint32_t hash = 1;  // unsigned: the wrap-around of the signed original without overflow
  if (!hasEscape_ && IsAscii()) {
    for (const char c : RawBytes()) hash = hash * 33u + static_cast<unsigned char>(c);
  } else {
    for (Units units(*input_, start_, start_ + size_); !units.AtEnd();) hash = hash * 33u + units.Next();
  }
  const auto result = static_cast<std::int32_t>(hash);
  // 0 in hash_ means not yet computed, so a real 0 is stored as 1.
  return result == 0 ? 1 : result;
}

std::int32_t JsonString::GetHashCode() const {
  if (hash_ == 0) hash_ = ComputeHash();
  return hash_;
}

}  // namespace Qalvi::Core::JsonUtil
