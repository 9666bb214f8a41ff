#include "Sdk/Core/JsonUtil/JsonString.h"

#include "Base/Exception.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

namespace {

std::shared_ptr<const std::u16string> Required(std::shared_ptr<const std::u16string> text) {
  if (!text) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'baseString')");
  return text;
}

std::int32_t LengthOf(const std::shared_ptr<const std::u16string>& text) {
  return static_cast<std::int32_t>(Required(text)->size());
}

}  // namespace

JsonString::JsonString(std::shared_ptr<const std::u16string> baseString)
    : JsonString(baseString, 0, LengthOf(baseString)) {}

JsonString::JsonString(std::shared_ptr<const std::u16string> baseString, std::int32_t offset,
                       std::int32_t escapedLength)
    : baseString_(Required(std::move(baseString))), offset_(offset), escapedLength_(escapedLength) {
  const auto size = static_cast<std::int64_t>(baseString_->size());
  if (offset < 0 || escapedLength < 0 || offset + static_cast<std::int64_t>(escapedLength) > size) {
    throw sys::ArgumentOutOfRangeException("The slice lies outside its text.");
  }
}

std::u16string_view JsonString::Raw() const {
  return std::u16string_view(baseString_->data() + offset_, static_cast<std::size_t>(escapedLength_));
}

bool JsonString::HasEscape() const { return Raw().find(u'\\') != std::u16string_view::npos; }

int JsonString::ParseHexDigit(char16_t character) {
  if (character >= u'0' && character <= u'9') return character - u'0';
  if (character >= u'a' && character <= u'f') return character - u'a' + 10;
  if (character >= u'A' && character <= u'F') return character - u'A' + 10;
  return -1;
}

char16_t JsonString::ReadCharAt(std::int32_t& index) const {
  const std::u16string& text = *baseString_;
  const std::int32_t end = offset_ + escapedLength_;
  const char16_t character = text[static_cast<std::size_t>(index++)];
  if (character != u'\\') return character;
  // The reader never ends a slice on an opening backslash, but a hand-made slice may.
  if (index >= end)
    throw sys::ArgumentException("Invalid escape sequence at the end of the string.  String: " + sys::ToUtf8(text));
  const char16_t escape = text[static_cast<std::size_t>(index)];
  switch (escape) {
    case u'"':
    case u'/':
    case u'\\': ++index; return escape;
    case u'b': ++index; return 8;
    case u'f': ++index; return 12;
    case u'n': ++index; return 10;
    case u'r': ++index; return 13;
    case u't': ++index; return 9;
    case u'u': break;
    default:
      throw sys::ArgumentException("Invalid escape sequence '" + sys::ToUtf8(std::u16string_view(&escape, 1)) + "' at pos " +
                                   std::to_string(index) + ".  String: " + sys::ToUtf8(text));
  }
  ++index;
  char16_t value = 0;
  for (int digit = 0; digit < 4; ++digit, ++index) {
    const char16_t hex = index < end ? text[static_cast<std::size_t>(index)] : u'\0';
    const int nibble = ParseHexDigit(hex);
    if (nibble < 0) {
      throw sys::ArgumentException("Invalid hex character at position " + std::to_string(index) +
                                   ".  String: " + sys::ToUtf8(text));
    }
    value = static_cast<char16_t>((value << 4) | nibble);
  }
  return value;
}

std::int32_t JsonString::Length() const {
  if (length_ < 0 && !HasEscape()) length_ = escapedLength_;
  if (length_ < 0) {
    std::int32_t count = 0;
    for (std::int32_t index = offset_, end = offset_ + escapedLength_; index < end; ++count) ReadCharAt(index);
    length_ = count;
  }
  return length_;
}

std::u16string JsonString::ToUtf16String() const {
  if (IsEmpty()) return {};
  if (!HasEscape()) return std::u16string(Raw());
  std::u16string text;
  text.reserve(static_cast<std::size_t>(Length()));
  for (std::int32_t index = offset_, end = offset_ + escapedLength_; index < end;) text += ReadCharAt(index);
  return text;
}

std::string JsonString::ToString() const { return sys::ToUtf8(ToUtf16String()); }

bool JsonString::Equals(std::string_view text) const {
  std::int32_t index = offset_;
  const std::int32_t end = offset_ + escapedLength_;
  char16_t pendingLow = 0;  // the second unit of a code point above U+FFFF
  for (std::size_t at = 0; at < text.size() || pendingLow != 0;) {
    char16_t expected = pendingLow;
    if (pendingLow != 0) {
      pendingLow = 0;
    } else {
      const sys::Utf8CodePoint decoded = sys::DecodeUtf8At(text, at);
      at += decoded.byteCount;
      if (decoded.value >= 0x10000) {
        const char32_t offset = decoded.value - 0x10000;
        expected = static_cast<char16_t>(0xD800 + (offset >> 10));
        pendingLow = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
      } else {
        expected = static_cast<char16_t>(decoded.value);
      }
    }
    if (index >= end || ReadCharAt(index) != expected) return false;
  }
  return index == end;
}

bool JsonString::Equals(const JsonString& other) const {
  return GetHashCode() == other.GetHashCode() && Raw() == other.Raw();
}

bool JsonString::Equals(const sys::Object& other) const {
  if (const auto* text = other.As<std::string>()) return Equals(std::string_view(*text));
  if (const auto* slice = other.As<JsonString>()) return Equals(*slice);
  return false;
}

std::int32_t JsonString::ComputeHash() const {
  std::uint32_t hash = 1;  // unsigned: the wrap-around of the signed original without overflow
  for (std::int32_t index = offset_, end = offset_ + escapedLength_; index < end;) {
    hash = hash * 33u + ReadCharAt(index);
  }
  const auto result = static_cast<std::int32_t>(hash);
  return result == 0 ? 1 : result;
}

std::int32_t JsonString::GetHashCode() const {
  if (hash_ == 0) hash_ = ComputeHash();
  return hash_;
}

}  // namespace Qalvi::Core::JsonUtil
