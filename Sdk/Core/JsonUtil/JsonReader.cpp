#include "Sdk/Core/JsonUtil/JsonReader.h"

#include <bit>
#include <cstring>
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

detail::JsonLend* CheckedText(std::shared_ptr<const std::u16string> text) {
  if (!text) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'text')");
  return detail::JsonInput::FromUtf16(std::move(text));
}

// The position of the first double quote or backslash from `at` on; the padding after the text holds
// double quotes, so the search ends there at the latest. Byte by byte at first: the loop's branches
// predict well and let the reading run ahead, where most strings (keys) are short; eight bytes at a
// time after 16.
inline std::int32_t FindQuoteOrBackslash(const char* text, std::int32_t at) {
  const std::int32_t bytewise = at + 16;
  for (; at < bytewise; ++at) {
    if (text[at] == '"' || text[at] == '\\') return at;
  }
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    for (;; at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text + at, sizeof word);
      const std::uint64_t quotes = word ^ (kOnes * '"');
      const std::uint64_t backslashes = word ^ (kOnes * '\\');
      // The lowest flagged byte of each is its first zero byte: the first quote or backslash.
      const std::uint64_t found = (((quotes - kOnes) & ~quotes) | ((backslashes - kOnes) & ~backslashes)) & kHigh;
      if (found != 0) return at + static_cast<std::int32_t>(std::countr_zero(found) / 8);
    }
  } else {
    while (text[at] != '"' && text[at] != '\\') ++at;
    return at;
  }
}

}  // namespace

JsonReader::JsonReader(std::string_view utf8Text, std::int32_t startOffset)
    : JsonReader(detail::JsonInput::FromUtf8(utf8Text), startOffset) {}

JsonReader::JsonReader(std::shared_ptr<const std::u16string> text, std::int32_t startOffset)
    : JsonReader(CheckedText(std::move(text)), startOffset) {}

JsonReader::JsonReader(detail::JsonLend* lend, std::int32_t startOffset)
    : lend_(lend),
      input_(lend->Input()),
      text_(input_->Bytes()),
      size_(input_->Size()),
      asciiEnd_(input_->FirstNonAscii()) {
  if (startOffset < 0 || startOffset > Input().UnitCount()) {
    lend_->ReaderGone();
    throw sys::ArgumentOutOfRangeException("The start offset lies outside the text. (Parameter 'startOffset')");
  }
  mPosition = mTokenPosition = Input().PositionOfUnit(startOffset);
}

JsonReader::JsonReader(const JsonReader& other)
    : lend_(detail::JsonLend::Create(other.input_)),
      input_(other.input_),
      text_(other.text_),
      size_(other.size_),
      asciiEnd_(other.asciiEnd_),
      mPosition(other.mPosition),
      mTokenPosition(other.mTokenPosition),
      depth_(other.depth_) {}

JsonReader& JsonReader::operator=(const JsonReader& other) {
  if (this == &other) return *this;
  detail::JsonLend* lend = detail::JsonLend::Create(other.input_);
  lend_->ReaderGone();
  lend_ = lend;
  input_ = other.input_;
  text_ = other.text_;
  size_ = other.size_;
  asciiEnd_ = other.asciiEnd_;
  mPosition = other.mPosition;
  mTokenPosition = other.mTokenPosition;
  depth_ = other.depth_;
  return *this;
}

JsonReader::~JsonReader() { lend_->ReaderGone(); }

void JsonReader::FailTooDeep() { Fail(sys::Format("The JSON nesting exceeds the maximum depth of {0}", MaxDepth)); }

void JsonReader::ThrowError(const std::string& message) { RaiseParseException(message); }

// Positions become code units only here.
void JsonReader::RaiseParseException(const std::string& message) const {
  const std::int32_t position = Position();
  const std::int32_t tokenPosition = TokenPosition();
  const std::int32_t tokenLength = position > tokenPosition ? position - tokenPosition : 0;
  const std::shared_ptr<const std::u16string>& text = Text();
  throw ParseException(message, TextLocation::Create(text, 0, position, kContextSize),
                       sys::ToUtf8(std::u16string_view(*text).substr(static_cast<std::size_t>(tokenPosition),
                                                                   static_cast<std::size_t>(tokenLength))));
}

void JsonReader::Fail(const std::string& message) {
  ThrowError(message);
  RaiseParseException(message);
}

void JsonReader::FailWithChar(std::string_view format, char16_t character) {
  Fail(sys::Format(format, sys::ToUtf8(std::u16string_view(&character, 1))));
}

char16_t JsonReader::NonAsciiUnitAt(std::int32_t position) const {
  std::int32_t next = 0;
  return Input().UnitAt(position, next);
}

char16_t JsonReader::CharAt(std::int32_t index) const {
  if (index < 0 || index >= Size()) throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return UnitAt(index);
}

bool JsonReader::ReadChar(char16_t& character) {
  if (mPosition < Size()) {
    std::int32_t next = 0;
    character = Input().UnitAt(mPosition, next);
    mPosition = next;
    return true;
  }
  character = 0;
  return false;
}

// A character above U+007F where a token may start: white space (U+0085, U+00A0) or a token of no kind
// within U+00FF, beyond it sys::IndexOutOfRangeException one unit further on.
JsonReader::FoundToken JsonReader::SkipNonAscii(std::int32_t at, const char* endOfTextMessage) {
  for (;;) {
    if (at >= size_) FailAtEnd(at, endOfTextMessage);
    const auto byte = static_cast<unsigned char>(text_[at]);
    std::int32_t next = at + 1;
    const char16_t unit = byte < 0x80 ? char16_t{byte} : Input().UnitAt(at, next);
    mPosition = next;
    const JsonToken token = JsonLookupTables::TokenOf(unit);
    if (token != JsonToken::Whitespace) return {token, at};
    at = next;
  }
}

void JsonReader::FailAtEnd(std::int32_t at, const char* message) {
  mPosition = at;
  Fail(message);
}

// The position is only read on the way that finds a token, so that the next read does not wait for
// it to be stored again.
JsonToken JsonReader::Peek() {
  const std::int32_t at = mPosition;
  const auto byte = static_cast<unsigned char>(text_[at]);
  if (byte < 0x80) {
    const JsonToken token = JsonLookupTables::Tables::kTokens[byte];
    if (token != JsonToken::Whitespace && at < size_) return token;
  }
  return PeekFully();
}

JsonToken JsonReader::PeekFully() {
  const std::int32_t position = mPosition;
  const JsonToken token = SkipWhitespace("Cannot peek token").token;
  mPosition = position;
  return token;
}

void JsonReader::FailExpected(JsonToken actual, JsonToken expected) {
  Fail(sys::Format("Unexpected token '{0}' expected '{1}'", ToString(actual), ToString(expected)));
}

// The letters matched so far are ASCII, so byte offsets from the token are unit offsets.
void JsonReader::ParseNull() {
  for (std::int32_t i = 1; i < 4; ++i) {
    if (CharAt(mTokenPosition + i) != u"null"[i]) {
      Fail(sys::Format("Unexpected string when null expected at '{0}'", TokenPosition()));
    }
  }
  mPosition = mTokenPosition + 4;
}

bool JsonReader::ParseBool() {
  const std::u16string_view word = CharAt(mTokenPosition) == u't' ? u"true" : u"false";
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (CharAt(mTokenPosition + static_cast<std::int32_t>(i)) != word[i]) {
      Fail(sys::Format("Unexpected string when bool expected at '{0}'", TokenPosition()));
    }
  }
  mPosition = mTokenPosition + static_cast<std::int32_t>(word.size());
  return word.size() == 4;
}

// No byte of a multi-byte character is a quote or a backslash, so the search reads bytes; a backslash
// skips one byte, which may land inside the character after it, harmlessly.
inline JsonReader::ScannedString JsonReader::ScanJsonString() {
  const char* text = text_;
  const std::int32_t size = size_;
  const std::int32_t start = mPosition;
  if (start >= size) Fail("Dummy input string");
  // A backslash escapes the character after it, whatever that is; the first other quote ends the string.
  std::int32_t at = start;
  bool hasEscape = false;
  for (;;) {
    at = FindQuoteOrBackslash(text, at);
    if (at >= size) {
      mPosition = size;
      Fail("Unbalanced input string");
    }
    if (text[at] == '"') break;
    hasEscape = true;
    at += 2;
  }
  mPosition = at + 1;
  return {start, at - start, hasEscape};
}

// Each read takes compact text first, right at the position, as the full reading after it reads it:
// the token's first character needs no white space skipped nor classified, and where the text ends the
// padding's double quote matches none of them. Anything else, white space or an error included, goes
// to the full reading.

bool JsonReader::ReadValueOrNullFully(JsonToken expected) { return ReadValueOrNull(expected); }

bool JsonReader::ReadObjectStart() {
  if (text_[mPosition] == '{') {
    mTokenPosition = mPosition++;
    return true;
  }
  return ReadValueOrNullFully(JsonToken::ObjectBegin);
}

bool JsonReader::ReadArrayStart() {
  if (text_[mPosition] == '[') {
    mTokenPosition = mPosition++;
    return true;
  }
  return ReadValueOrNullFully(JsonToken::ArrayBegin);
}

// A key without escapes byte by byte, the padding's double quote stopping the loop where the text
// ends; any other, and anything but a colon right after it, goes to the full reading.
std::optional<JsonString> JsonReader::ReadKey() {
  const char* text = text_;
  std::int32_t at = mPosition;
  char character = text[at];
  if (character == '}') {
    mTokenPosition = at;
    mPosition = at + 1;
    return std::nullopt;
  }
  if (character == ',') character = text[++at];
  if (character != '"') return ReadKeyFully();
  const std::int32_t start = at + 1;
  std::int32_t end = start;
  for (; text[end] != '"'; ++end) {
    if (text[end] == '\\') return ReadKeyFully();
  }
  if (end >= size_ || text[end + 1] != ':') return ReadKeyFully();
  mTokenPosition = end + 1;
  mPosition = end + 2;
  return Lend({start, end - start, false});
}

std::optional<JsonString> JsonReader::ReadKeyFully() {
  JsonToken token = Next();
  if (token == JsonToken::ObjectEnd) return std::nullopt;
  if (token == JsonToken::Comma) token = Next();
  Expect(token, JsonToken::Text);
  const ScannedString key = ScanJsonString();
  Expect(Next(), JsonToken::Colon);
  return Lend(key);
}

bool JsonReader::ReadArrayInitial() {
  const auto character = static_cast<unsigned char>(text_[mPosition]);
  if (character == ']') {
    mTokenPosition = mPosition++;
    return false;
  }
  // A token of another kind right here: what Peek would find, without moving.
  if (character < 0x80 && JsonLookupTables::Tables::kTokens[character] != JsonToken::Whitespace && mPosition < size_) {
    return true;
  }
  return ReadArrayInitialFully();
}

bool JsonReader::ReadArrayInitialFully() {
  if (Peek() != JsonToken::ArrayEnd) return true;
  Next();
  return false;
}

bool JsonReader::ReadArrayNext() {
  const char character = text_[mPosition];
  if (character == ',' || character == ']') {
    mTokenPosition = mPosition++;
    return character == ',';
  }
  return ReadArrayNextFully();
}

bool JsonReader::ReadArrayNextFully() {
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
  const char* word = text_ + mPosition;
  if (std::memcmp(word, "true", 4) == 0) {
    mTokenPosition = mPosition;
    mPosition += 4;
    return true;
  }
  if (std::memcmp(word, "false", 5) == 0) {
    mTokenPosition = mPosition;
    mPosition += 5;
    return false;
  }
  return ReadBoolFully();
}

std::optional<bool> JsonReader::ReadBoolFully() {
  if (!ReadValueOrNull(JsonToken::True | JsonToken::False)) return std::nullopt;
  return ParseBool();
}

std::optional<JsonString> JsonReader::ReadString() {
  const char* text = text_;
  const std::int32_t at = mPosition;
  if (text[at] != '"') return ReadStringFully();
  std::int32_t end = at + 1;
  for (; text[end] != '"'; ++end) {
    if (text[end] == '\\') return ReadStringFully();
  }
  if (end >= size_) return ReadStringFully();
  mTokenPosition = at;
  mPosition = end + 1;
  return Lend({at + 1, end - at - 1, false});
}

std::optional<JsonString> JsonReader::ReadStringFully() {
  if (!ReadValueOrNull(JsonToken::Text)) return std::nullopt;
  return Lend(ScanJsonString());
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
