#pragma once
// One JSON string as it stands in the reader's input, between its quotes with its escapes in place.
// Nothing is unescaped until the text, the length or the hash is asked for, so a key can be compared
// with a member name without allocating. The slice shares the input, so it outlives the reader.
//
// Offsets and lengths count UTF-16 code units, as the reader's positions do. The input's one owner is
// shared by every slice of a document (JsonInput.h): the slice in the optional a read gives is lent,
// counting on the reader without atomics, and is let go on the reader's thread; a copy or a move of it
// holds the input itself and may go to any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Base/Object.h"
#include "Sdk/Core/JsonUtil/JsonInput.h"

namespace Qalvi::Core::JsonUtil {

class JsonString {
 public:
  // The whole text, then a slice of it. Offset and length are in UTF-16 code units and must lie
  // inside the text (sys::ArgumentOutOfRangeException otherwise).
  explicit JsonString(std::shared_ptr<const std::u16string> baseString);
  JsonString(std::shared_ptr<const std::u16string> baseString, std::int32_t offset, std::int32_t escapedLength);

  // A copy holds the text itself, and so does a move, which copies: a slice taken out of the reader's
  // optional is a value like any other, free to go to another thread.
  JsonString(const JsonString& other) noexcept
      : length_(other.length_),
        hash_(other.hash_),
        input_(other.input_),
        lend_(nullptr),
        start_(other.start_),
        size_(other.size_),
        hasEscape_(other.hasEscape_) {
    input_->Retain();
  }
  JsonString& operator=(const JsonString& other) {
    JsonString copy(other);
    Swap(copy);
    return *this;
  }
  ~JsonString() {
    if (lend_ != nullptr) {
      lend_->Return();
    } else {
      input_->Release();
    }
  }

  // The whole text, made in UTF-16 when first asked for.
  const std::shared_ptr<const std::u16string>& BaseString() const { return input_->Utf16(); }
  std::int32_t Offset() const { return input_->UnitsBefore(start_); }
  std::int32_t EscapedLength() const { return input_->UnitsBetween(start_, start_ + size_); }
  bool IsEmpty() const { return size_ == 0; }

  // The number of unescaped UTF-16 code units, computed once per copy.
  std::int32_t Length() const { return length_ >= 0 ? length_ : ComputeLength(); }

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

  // What only the reader has, to make the slices it lends.
  class Lent {
    friend class JsonReader;
    Lent() = default;
  };
  // A slice the reader has just scanned and lends, inside its text by construction (byte offsets);
  // without an escape inside the ASCII start of the text (`asciiEnd`) its length is known at once.
  JsonString(Lent, detail::JsonLend* lend, const detail::JsonInput* input, std::int32_t asciiEnd, std::int32_t start,
             std::int32_t size, bool hasEscape)
      : length_(!hasEscape && start + size <= asciiEnd ? size : -1),
        input_(input),
        lend_(lend),
        start_(start),
        size_(size),
        hasEscape_(hasEscape) {
    lend->Lend();
  }

 private:
  void Swap(JsonString& other) noexcept {
    std::swap(length_, other.length_);
    std::swap(hash_, other.hash_);
    std::swap(input_, other.input_);
    std::swap(lend_, other.lend_);
    std::swap(start_, other.start_);
    std::swap(size_, other.size_);
    std::swap(hasEscape_, other.hasEscape_);
  }
  std::int32_t ComputeLength() const;
  std::int32_t ComputeHash() const;
  std::string_view RawBytes() const { return {input_->Bytes() + start_, static_cast<std::size_t>(size_)}; }
  // Inside the ASCII start of the text: bytes are units.
  bool IsAscii() const { return start_ + size_ <= input_->FirstNonAscii(); }
  std::string UnescapedUtf8() const;

  mutable std::int32_t length_ = -1;
  mutable std::int32_t hash_ = 0;
  const detail::JsonInput* input_ = nullptr;
  // The reader's lend when lent; null when the slice holds a count on the input.
  detail::JsonLend* lend_ = nullptr;
  // Byte offset and byte length of the raw text.
  std::int32_t start_ = 0;
  std::int32_t size_ = 0;
  bool hasEscape_ = false;
};

}  // namespace Qalvi::Core::JsonUtil
