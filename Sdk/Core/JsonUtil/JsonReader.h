#pragma once
// A pull reader over one JSON text held in memory: the caller asks for each token it expects and reads
// values with typed calls or skips them; nothing is built that the caller does not ask for.
//
//   if (!reader.ReadObjectStart()) return none;          // null
//   while (auto key = reader.ReadKey()) {
//     if (*key == "id") id = reader.ReadInt();
//     else reader.IgnoreObject();
//   }
//
// The text is held as UTF-8 (JsonInput.h) but read as UTF-16 code units: every position counts code
// units, computed when asked for, and the UTF-16 text is made only for Text() and errors. Syntax errors raise
// ParseException (through ThrowError). Bad escapes raise sys::ArgumentException when a string is
// unescaped; a character above U+00FF where a token or a number's end is classified, a literal cut off
// by the end of the text and a number ending in '.', 'e' or an exponent sign raise
// sys::IndexOutOfRangeException. Values nest at most MaxDepth levels deep.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/JsonUtil/JsonLookupTables.h"
#include "Sdk/Core/JsonUtil/JsonShortNumber.h"
#include "Sdk/Core/JsonUtil/JsonString.h"
#include "Sdk/Core/JsonUtil/JsonToken.h"

namespace Qalvi::Core::JsonUtil {

class JsonReader {
 public:
  // Deep enough for any document the back-ends send, shallow enough for the stack of a worker thread.
  static constexpr std::int32_t MaxDepth = 256;

  // The start offset (in code units) must lie inside the text: sys::ArgumentOutOfRangeException
  // otherwise. A text of more than 2^31 − 1 code units (or, less 16, UTF-8 bytes) is refused with
  // sys::ArgumentException.
  explicit JsonReader(std::string_view utf8Text, std::int32_t startOffset = 0);
  explicit JsonReader(std::shared_ptr<const std::u16string> text, std::int32_t startOffset = 0);
  // A copy shares the text and advances on its own: remember where a value starts, skip it, read it later.
  JsonReader(const JsonReader& other);
  JsonReader& operator=(const JsonReader& other);
  // The slices this reader lent stay valid after it.
  virtual ~JsonReader();

  // `{` gives true; `null` is consumed and gives false.
  bool ReadObjectStart();
  bool ReadArrayStart();
  // The next member's key with its colon consumed; none at `}`. A comma before the key is skipped.
  // The strings the reader gives are lent slices of its text (JsonString.h).
  std::optional<JsonString> ReadKey();
  // False (with `]` consumed) for an empty array; nothing is consumed otherwise.
  bool ReadArrayInitial();
  // True after a comma, false after `]`.
  bool ReadArrayNext();

  void ReadNull();
  // `null` gives none.
  std::optional<std::int32_t> ReadInt() { return ReadNumber<std::int32_t>(); }
  std::optional<std::int64_t> ReadLong() { return ReadNumber<std::int64_t>(); }
  std::optional<float> ReadFloat();
  std::optional<double> ReadDouble() { return ReadNumber<double>(); }
  std::optional<bool> ReadBool();
  std::optional<JsonString> ReadString();

  // The next value as plain data: none, bool, std::string, double, Util::LooseMapPtr or Util::LooseListPtr.
  sys::Object ReadObject();
  void IgnoreObject();
  // A null pointer for `null`; a repeated key keeps its first place and its last value.
  Util::LooseMapPtr ReadDictionary();
  Util::LooseListPtr ReadList();

  JsonToken Peek();
  JsonToken Next() {
    const FoundToken found = SkipWhitespace("Cannot get token");
    mTokenPosition = found.start;
    return found.token;
  }
  bool ReadChar(char16_t& character);
  void Expect(JsonToken actual, JsonToken expected) {
    if ((actual & expected) == JsonToken::Undefined) FailExpected(actual, expected);
  }

  // Made in UTF-16 when first asked for.
  const std::shared_ptr<const std::u16string>& Text() const { return Input().Utf16(); }
  std::int32_t Position() const { return Input().UnitsBefore(mPosition); }
  std::int32_t TokenPosition() const { return Input().UnitsBefore(mTokenPosition); }

  // Held while a value is read that may hold further values; refuses to go deeper than MaxDepth.
  class NestingScope {
   public:
    explicit NestingScope(JsonReader& reader) : reader_(reader) {
      if (reader_.depth_ >= MaxDepth) reader_.FailTooDeep();
      ++reader_.depth_;
    }
    ~NestingScope() { --reader_.depth_; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

   private:
    JsonReader& reader_;
  };

 protected:
  // Every error of the reader goes through here. The default raises ParseException at the current
  // position; an override may report otherwise, and if it returns, the default still raises, so a failed
  // read never goes on.
  virtual void ThrowError(const std::string& message);

 private:
  // Takes over the input's first lend.
  JsonReader(detail::JsonLend* lend, std::int32_t startOffset);

  [[noreturn]] void Fail(const std::string& message);
  [[noreturn]] void RaiseParseException(const std::string& message) const;
  [[noreturn]] void FailWithChar(std::string_view format, char16_t character);
  [[noreturn]] void FailExpected(JsonToken actual, JsonToken expected);
  [[noreturn]] void FailTooDeep();
  const detail::JsonInput& Input() const { return *input_; }
  // The code unit at a byte position inside the text.
  char16_t UnitAt(std::int32_t position) const {
    const auto byte = static_cast<unsigned char>(text_[position]);
    return byte < 0x80 ? char16_t{byte} : NonAsciiUnitAt(position);
  }
  char16_t NonAsciiUnitAt(std::int32_t position) const;
  // The character at the byte position `index`; past the end, sys::IndexOutOfRangeException.
  char16_t CharAt(std::int32_t index) const;
  // A token's kind and where its first character is.
  struct FoundToken {
    JsonToken token;
    std::int32_t start;
  };
  // Consumes white space and the first character after it; its kind and where it began. Inline: every
  // token passes through here, and most have no white space before them. Past the end the padding's
  // double quote stops the loop.
  FoundToken SkipWhitespace(const char* endOfTextMessage) {
    const auto* text = reinterpret_cast<const unsigned char*>(text_);
    std::int32_t at = mPosition;
    for (;;) {
      const unsigned char byte = text[at];
      if (byte >= 0x80) return SkipNonAscii(at, endOfTextMessage);
      const JsonToken token = JsonLookupTables::Tables::kTokens[byte];
      if (token != JsonToken::Whitespace) {
        if (at >= size_) FailAtEnd(at, endOfTextMessage);
        mPosition = at + 1;
        return {token, at};
      }
      ++at;
    }
  }
  FoundToken SkipNonAscii(std::int32_t at, const char* endOfTextMessage);
  // The end of the text where a token was to come.
  [[noreturn]] void FailAtEnd(std::int32_t at, const char* message);
  std::int32_t Size() const { return size_; }

  // Reads a token of the expected kinds or null; false when it was null, which is then consumed.
  bool ReadValueOrNull(JsonToken expected) {
    const JsonToken token = Next();
    Expect(token, expected | JsonToken::Null);
    if (token != JsonToken::Null) return true;
    ParseNull();
    return false;
  }
  // The full readings behind the public reads, which take compact text first; out of line, so that
  // the first way keeps few registers.
  [[gnu::noinline]] bool ReadValueOrNullFully(JsonToken expected);
  [[gnu::noinline]] JsonToken PeekFully();
  [[gnu::noinline]] std::optional<JsonString> ReadKeyFully();
  [[gnu::noinline]] bool ReadArrayInitialFully();
  [[gnu::noinline]] bool ReadArrayNextFully();
  [[gnu::noinline]] std::optional<bool> ReadBoolFully();
  [[gnu::noinline]] std::optional<JsonString> ReadStringFully();
  template <class Number>
  [[gnu::noinline]] std::optional<Number> ReadNumberFully();
  void ParseNull();
  bool ParseBool();
  // The raw string after an opening quote, its closing quote consumed; byte offsets.
  struct ScannedString {
    std::int32_t start;
    std::int32_t size;
    bool hasEscape;
  };
  ScannedString ScanJsonString();
  std::optional<JsonString> Lend(ScannedString scanned) {
    return std::optional<JsonString>(std::in_place, JsonString::Lent{}, lend_, input_, asciiEnd_, scanned.start,
                                     scanned.size, scanned.hasEscape);
  }
  // A number in its short form right at the position (JsonShortNumber.h), else the full reading.
  template <class Number>
  std::optional<Number> ReadNumber() {
    const std::int32_t at = mPosition;
    Number value{};
    std::int32_t end = 0;
    if (!detail::ReadShortNumber(text_, size_, at, value, end)) return ReadNumberFully<Number>();
    mTokenPosition = at;
    mPosition = end;
    return value;
  }
  template <class Integer>
  Integer ParseInteger();
  double ParseNumber();

  // This reader's lend of the shared input; the input's bytes and byte count, read once: every token
  // reads them. Positions are byte offsets.
  detail::JsonLend* lend_;
  const detail::JsonInput* input_;
  const char* text_;
  std::int32_t size_;
  // The input's first byte above 0x7F: the slices before it know their length at once.
  std::int32_t asciiEnd_;
  std::int32_t mPosition;
  std::int32_t mTokenPosition;
  std::int32_t depth_ = 0;
};

}  // namespace Qalvi::Core::JsonUtil
