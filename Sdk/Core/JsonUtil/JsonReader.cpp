#include "Sdk/Core/JsonUtil/JsonReader.h"

#include <limits>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Sdk/Core/JsonUtil/JsonLookupTables.h"
#include "Sdk/Core/JsonUtil/ParseException.h"
#include "Sdk/Core/JsonUtil/TextLocation.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

namespace {

constexpr std::int32_t kContextSize = 32;

std::shared_ptr<const std::u16string> CheckedText(std::shared_ptr<const std::u16string> text, std::int32_t offset) {
  if (!text) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'text')");
  if (text->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw sys::ArgumentException("The text is too long for 32-bit positions. (Parameter 'text')");
  }
  if (offset < 0 || static_cast<std::size_t>(offset) > text->size()) {
    throw sys::ArgumentOutOfRangeException("The start offset lies outside the text. (Parameter 'startOffset')");
  }
  return text;
}

bool Shares(JsonToken a, JsonToken b) { return (a & b) != JsonToken::Undefined; }

}  // namespace

JsonReader::JsonReader(std::string_view utf8Text, std::int32_t startOffset)
    : JsonReader(std::make_shared<const std::u16string>(sys::ToUtf16(utf8Text)), startOffset) {}

JsonReader::JsonReader(std::shared_ptr<const std::u16string> text, std::int32_t startOffset)
    : mString(CheckedText(std::move(text), startOffset)),
      text_(mString->data()),
      size_(static_cast<std::int32_t>(mString->size())),
      mPosition(startOffset),
      mTokenPosition(startOffset) {}

JsonReader::NestingScope::NestingScope(JsonReader& reader) : reader_(reader) {
  if (reader_.depth_ >= MaxDepth) {
    reader_.Fail(sys::Format("The JSON nesting exceeds the maximum depth of {0}", MaxDepth));
  }
  ++reader_.depth_;
}

void JsonReader::ThrowError(const std::string& message) { RaiseParseException(message); }

void JsonReader::RaiseParseException(const std::string& message) const {
  const std::int32_t tokenLength = mPosition > mTokenPosition ? mPosition - mTokenPosition : 0;
  throw ParseException(message, TextLocation::Create(mString, 0, mPosition, kContextSize),
                       sys::ToUtf8(std::u16string_view(*mString).substr(static_cast<std::size_t>(mTokenPosition),
                                                                   static_cast<std::size_t>(tokenLength))));
}

void JsonReader::Fail(const std::string& message) {
  ThrowError(message);
  RaiseParseException(message);
}

void JsonReader::FailWithChar(std::string_view format, char16_t character) {
  Fail(sys::Format(format, sys::ToUtf8(std::u16string_view(&character, 1))));
}

char16_t JsonReader::CharAt(std::int32_t index) const {
  if (index < 0 || index >= Size()) throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return text_[index];
}

bool JsonReader::ReadChar(char16_t& character) {
  if (mPosition < Size()) {
    character = text_[mPosition++];
    return true;
  }
  character = 0;
  return false;
}

// Inline: every token passes through here, and most have no white space before them.
inline JsonToken JsonReader::SkipWhitespace(const char* endOfTextMessage) {
  while (mPosition < size_) {
    const JsonToken token = JsonLookupTables::TokenOf(text_[mPosition++]);
    if (token != JsonToken::Whitespace) return token;
  }
  Fail(endOfTextMessage);
}

JsonToken JsonReader::Next() {
  const JsonToken token = SkipWhitespace("Cannot get token");
  mTokenPosition = mPosition - 1;
  return token;
}

JsonToken JsonReader::Peek() {
  const std::int32_t start = mPosition;
  const JsonToken token = SkipWhitespace("Cannot peek token");
  mPosition = start;
  return token;
}

void JsonReader::Expect(JsonToken actual, JsonToken expected) {
  if (!Shares(actual, expected)) {
    Fail(sys::Format("Unexpected token '{0}' expected '{1}'", ToString(actual), ToString(expected)));
  }
}

void JsonReader::ParseNull() {
  for (std::int32_t i = 1; i < 4; ++i) {
    if (CharAt(mTokenPosition + i) != u"null"[i]) {
      Fail(sys::Format("Unexpected string when null expected at '{0}'", mTokenPosition));
    }
  }
  mPosition = mTokenPosition + 4;
}

bool JsonReader::ParseBool() {
  const std::u16string_view word = CharAt(mTokenPosition) == u't' ? u"true" : u"false";
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (CharAt(mTokenPosition + static_cast<std::int32_t>(i)) != word[i]) {
      Fail(sys::Format("Unexpected string when bool expected at '{0}'", mTokenPosition));
    }
  }
  mPosition = mTokenPosition + static_cast<std::int32_t>(word.size());
  return word.size() == 4;
}

JsonString JsonReader::ParseJsonString() {
  const char16_t* text = text_;
  const std::int32_t size = size_;
  const std::int32_t start = mPosition;
  if (start >= size) Fail("Dummy input string");
  // A backslash escapes the character after it, whatever that is; the first other quote ends the string.
  std::int32_t at = start;
  bool hasEscape = false;
  for (;;) {
    while (at < size && text[at] != u'"' && text[at] != u'\\') ++at;
    if (at >= size) {
      mPosition = size;
      Fail("Unbalanced input string");
    }
    if (text[at] == u'"') break;
    hasEscape = true;
    at += 2;
  }
  mPosition = at + 1;
  return JsonString(mString, start, at - start, hasEscape);
}

bool JsonReader::ReadValueOrNull(JsonToken expected) {
  const JsonToken token = Next();
  Expect(token, expected | JsonToken::Null);
  if (token != JsonToken::Null) return true;
  ParseNull();
  return false;
}

bool JsonReader::ReadObjectStart() { return ReadValueOrNull(JsonToken::ObjectBegin); }

bool JsonReader::ReadArrayStart() { return ReadValueOrNull(JsonToken::ArrayBegin); }

std::optional<JsonString> JsonReader::ReadKey() {
  JsonToken token = Next();
  if (token == JsonToken::ObjectEnd) return std::nullopt;
  if (token == JsonToken::Comma) token = Next();
  Expect(token, JsonToken::Text);
  JsonString key = ParseJsonString();
  Expect(Next(), JsonToken::Colon);
  return key;
}

bool JsonReader::ReadArrayInitial() {
  if (Peek() != JsonToken::ArrayEnd) return true;
  Next();
  return false;
}

bool JsonReader::ReadArrayNext() {
  const JsonToken token = Next();
  if (token == JsonToken::ArrayEnd) return false;
  Expect(token, JsonToken::Comma);
  return true;
}

void JsonReader::ReadNull() {
  Expect(Next(), JsonToken::Null);
  ParseNull();
}

std::optional<bool> JsonReader::ReadBool() {
  if (!ReadValueOrNull(JsonToken::True | JsonToken::False)) return std::nullopt;
  return ParseBool();
}

std::optional<JsonString> JsonReader::ReadString() {
  if (!ReadValueOrNull(JsonToken::Text)) return std::nullopt;
  return ParseJsonString();
}

sys::Object JsonReader::ReadObject() {
  const JsonToken token = Peek();
  switch (token) {
    case JsonToken::Null: ReadNull(); return {};
    case JsonToken::True:
    case JsonToken::False: return *ReadBool();
    case JsonToken::Text: return ReadString()->ToString();
    case JsonToken::Number: return *ReadDouble();
    case JsonToken::ObjectBegin: return ReadDictionary();
    case JsonToken::ArrayBegin: return ReadList();
    default: Fail("Unexpected token: " + ToString(token));
  }
}

void JsonReader::IgnoreObject() {
  const JsonToken token = Peek();
  switch (token) {
    case JsonToken::Null: ReadNull(); return;
    case JsonToken::True:
    case JsonToken::False: ReadBool(); return;
    case JsonToken::Text: ReadString(); return;
    case JsonToken::Number: ReadDouble(); return;
    case JsonToken::ObjectBegin: {
      const NestingScope nested(*this);
      ReadObjectStart();
      while (ReadKey()) IgnoreObject();
      return;
    }
    case JsonToken::ArrayBegin: {
      const NestingScope nested(*this);
      ReadArrayStart();
      if (ReadArrayInitial()) {
        do IgnoreObject();
        while (ReadArrayNext());
      }
      return;
    }
    default: Fail("Unexpected token: " + ToString(token));
  }
}

Util::LooseMapPtr JsonReader::ReadDictionary() {
  const NestingScope nested(*this);
  if (!ReadObjectStart()) return nullptr;
  auto dictionary = std::make_shared<Util::LooseMap>();
  while (const std::optional<JsonString> key = ReadKey()) dictionary->Set(key->ToString(), ReadObject());
  return dictionary;
}

Util::LooseListPtr JsonReader::ReadList() {
  const NestingScope nested(*this);
  if (!ReadArrayStart()) return nullptr;
  auto list = std::make_shared<Util::LooseList>();
  if (ReadArrayInitial()) {
    do list->push_back(ReadObject());
    while (ReadArrayNext());
  }
  return list;
}

}  // namespace Qalvi::Core::JsonUtil
