#include "Sdk/Core/JsonUtil/JsonLookupTables.h"

#include <array>
#include <cmath>

#include "Base/Exception.h"
#include "Base/WhiteSpace.h"

namespace Qalvi::Core::JsonUtil::JsonLookupTables {

namespace {

constexpr std::size_t kTableSize = 256;

template <class T, class Function>
std::array<T, kTableSize> CreateLookupTable(Function entryOf) {
  std::array<T, kTableSize> table{};
  for (std::size_t i = 0; i < kTableSize; ++i) table[i] = entryOf(i);
  return table;
}

JsonToken CharToToken(std::size_t character) {
  if (sys::IsWhiteSpace(static_cast<char32_t>(character))) return JsonToken::Whitespace;
  switch (character) {
    case 'n': return JsonToken::Null;
    case 't': return JsonToken::True;
    case 'f': return JsonToken::False;
    case '"': return JsonToken::Text;
    case '{': return JsonToken::ObjectBegin;
    case '}': return JsonToken::ObjectEnd;
    case '[': return JsonToken::ArrayBegin;
    case ']': return JsonToken::ArrayEnd;
    case ':': return JsonToken::Colon;
    case ',': return JsonToken::Comma;
    default:
      return character == '-' || (character >= '0' && character <= '9') ? JsonToken::Number : JsonToken::Undefined;
  }
}

bool IsOneOf(JsonToken token, JsonToken kinds) { return (token & kinds) != JsonToken::Undefined; }

std::size_t IndexOf(char16_t character) {
  if (character >= kTableSize) throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return character;
}

const std::array<JsonToken, kTableSize>& TokenLookup() {
  static const auto table = CreateLookupTable<JsonToken>(CharToToken);
  return table;
}

}  // namespace

JsonToken TokenOf(char16_t character) { return TokenLookup()[IndexOf(character)]; }

bool IsWordBreak(char16_t character) {
  static const auto table = CreateLookupTable<bool>([](std::size_t c) {
    return IsOneOf(CharToToken(c), JsonToken::Whitespace | JsonToken::Text | JsonToken::ObjectBegin |
                                       JsonToken::ObjectEnd | JsonToken::ArrayBegin | JsonToken::ArrayEnd |
                                       JsonToken::Comma | JsonToken::Colon);
  });
  return table[IndexOf(character)];
}

bool IsNumberBreak(char16_t character) {
  static const auto table = CreateLookupTable<bool>([](std::size_t c) {
    return IsOneOf(CharToToken(c),
                   JsonToken::Whitespace | JsonToken::ObjectEnd | JsonToken::ArrayEnd | JsonToken::Comma);
  });
  return table[IndexOf(character)];
}

double Exp10(std::int64_t exponent) {
  static const auto table = CreateLookupTable<double>(
      [](std::size_t entry) { return std::pow(10.0, static_cast<double>(static_cast<int>(entry) - 128)); });
  if (exponent == 0) return 1.0;
  if (exponent >= -128 && exponent <= 127) return table[static_cast<std::size_t>(exponent + 128)];
  return std::pow(10.0, static_cast<double>(exponent));
}

}  // namespace Qalvi::Core::JsonUtil::JsonLookupTables
