#pragma once
// One JSON string as it stands in the reader's input, between its quotes with its escapes in place.
// Nothing is unescaped until the text, the length or the hash is asked for, so a key can be compared
// with a member name without allocating. The slice shares the input, so it outlives the reader.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Base/Object.h"

namespace Qalvi::Core::JsonUtil {

class JsonString {
 public:
  // The whole text, then a slice of it. Offset and length are in UTF-16 code units and must lie
  // inside the text (sys::ArgumentOutOfRangeException otherwise).
  explicit JsonString(std::shared_ptr<const std::u16string> baseString);
  JsonString(std::shared_ptr<const std::u16string> baseString, std::int32_t offset, std::int32_t escapedLength);

  const std::shared_ptr<const std::u16string>& BaseString() const { return baseString_; }
  std::int32_t Offset() const { return offset_; }
  std::int32_t EscapedLength() const { return escapedLength_; }
  bool IsEmpty() const { return escapedLength_ == 0; }

  // The number of unescaped UTF-16 code units, computed once per copy.
  std::int32_t Length() const;

  // The unescaped text as UTF-8.
  std::string ToString() const;
  std::u16string ToUtf16String() const;

  // Unescaped code units against the UTF-8 text's code units.
  bool Equals(std::string_view text) const;
  // Same hash, same raw length and same raw characters: different escapes of one text are unequal.
  bool Equals(const JsonString& other) const;
  // Text and JsonString values compare as above; any other value, and none, is unequal.
  bool Equals(const sys::Object& other) const;

  std::int32_t GetHashCode() const;

  // 0–15 for a hexadecimal digit in either case, else −1.
  static int ParseHexDigit(char16_t character);

  friend bool operator==(const JsonString& a, const JsonString& b) { return a.Equals(b); }
  friend bool operator==(const JsonString& a, std::string_view b) { return a.Equals(b); }

 private:
  friend class JsonReader;
  // A slice the reader has just scanned, inside its text by construction; without an escape its length
  // is known at once.
  JsonString(std::shared_ptr<const std::u16string> baseString, std::int32_t offset, std::int32_t escapedLength,
             bool hasEscape)
      : length_(hasEscape ? -1 : escapedLength),
        baseString_(std::move(baseString)),
        offset_(offset),
        escapedLength_(escapedLength) {}

  // Bad escapes raise sys::ArgumentException.
  char16_t ReadCharAt(std::int32_t& index) const;
  std::int32_t ComputeHash() const;
  bool HasEscape() const;
  std::u16string_view Raw() const;

  mutable std::int32_t length_ = -1;
  mutable std::int32_t hash_ = 0;
  std::shared_ptr<const std::u16string> baseString_;
  std::int32_t offset_;
  std::int32_t escapedLength_;
};

}  // namespace Qalvi::Core::JsonUtil
