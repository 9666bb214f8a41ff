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
// The text is held as UTF-16 code units; every position counts code units. Syntax errors raise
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
#include "Sdk/Core/JsonUtil/JsonString.h"
#include "Sdk/Core/JsonUtil/JsonToken.h"

namespace Qalvi::Core::JsonUtil {

class JsonReader {
 public:
  // Deep enough for any document the back-ends send, shallow enough for the stack of a worker thread.
  static constexpr std::int32_t MaxDepth = 256;

  // The start offset (in code units) must lie inside the text: sys::ArgumentOutOfRangeException
  // otherwise. A text of more than 2^31 − 1 code units is refused with sys::ArgumentException.
  explicit JsonReader(std::string_view utf8Text, std::int32_t startOffset = 0);
  explicit JsonReader(std::shared_ptr<const std::u16string> text, std::int32_t startOffset = 0);
  // A copy shares the text and advances on its own: remember where a value starts, skip it, read it later.
  JsonReader(const JsonReader&) = default;
  JsonReader& operator=(const JsonReader&) = default;
  virtual ~JsonReader() = default;

  // `{` gives true; `null` is consumed and gives false.
  bool ReadObjectStart();
  bool ReadArrayStart();
  // The next member's key with its colon consumed; none at `}`. A comma before the key is skipped.
  std::optional<JsonString> ReadKey();
  // False (with `]` consumed) for an empty array; nothing is consumed otherwise.
  bool ReadArrayInitial();
  // True after a comma, false after `]`.
  bool ReadArrayNext();

  void ReadNull();
  // `null` gives none.
  std::optional<std::int32_t> ReadInt();
  std::optional<std::int64_t> ReadLong();
  std::optional<float> ReadFloat();
  std::optional<double> ReadDouble();
  std::optional<bool> ReadBool();
  std::optional<JsonString> ReadString();

  // The next value as plain data: none, bool, std::string, double, Util::LooseMapPtr or Util::LooseListPtr.
  sys::Object ReadObject();
  void IgnoreObject();
  // A null pointer for `null`; a repeated key keeps its first place and its last value.
  Util::LooseMapPtr ReadDictionary();
  Util::LooseListPtr ReadList();

  JsonToken Peek();
  JsonToken Next();
  bool ReadChar(char16_t& character);
  void Expect(JsonToken actual, JsonToken expected);

  const std::shared_ptr<const std::u16string>& Text() const { return mString; }
  std::int32_t Position() const { return mPosition; }
  std::int32_t TokenPosition() const { return mTokenPosition; }

  // Held while a value is read that may hold further values; refuses to go deeper than MaxDepth.
  class NestingScope {
   public:
    explicit NestingScope(JsonReader& reader);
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
  [[noreturn]] void Fail(const std::string& message);
  [[noreturn]] void RaiseParseException(const std::string& message) const;
  [[noreturn]] void FailWithChar(std::string_view format, char16_t character);
  // The character at `index`; past the end, sys::IndexOutOfRangeException.
  char16_t CharAt(std::int32_t index) const;
  // Consumes white space and the first character after it; its kind.
  JsonToken SkipWhitespace(const char* endOfTextMessage);
  std::int32_t Size() const { return size_; }

  // Reads a token of the expected kinds or null; false when it was null, which is then consumed.
  bool ReadValueOrNull(JsonToken expected);
  void ParseNull();
  bool ParseBool();
  JsonString ParseJsonString();
  template <class Integer>
  Integer ParseInteger();
  double ParseNumber();

  std::shared_ptr<const std::u16string> mString;
  // The shared text's units and count, read once: every token reads them.
  const char16_t* text_;
  std::int32_t size_;
  std::int32_t mPosition;
  std::int32_t mTokenPosition;
  std::int32_t depth_ = 0;
};

}  // namespace Qalvi::Core::JsonUtil
