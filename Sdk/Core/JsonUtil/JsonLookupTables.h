#pragma once
// The reader's character classes, one table look-up per character of 0–255, the tables fixed at
// compile time so that the reader's inner loops inline them. A character above U+00FF has no entry:
// asking for it raises sys::IndexOutOfRangeException, as indexing the table would.

#include <array>
#include <cstddef>
#include <cstdint>

#include "Sdk/Core/JsonUtil/JsonToken.h"

namespace Qalvi::Core::JsonUtil::JsonLookupTables {

namespace Tables {

constexpr std::size_t kSize = 256;

// The class library's white space within 0–255 (sys::IsWhiteSpace).
constexpr bool IsWhiteSpace(std::size_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0; }

constexpr JsonToken CharToToken(std::size_t c) {
  if (IsWhiteSpace(c)) return JsonToken::Whitespace;
  switch (c) {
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
    default: return c == '-' || (c >= '0' && c <= '9') ? JsonToken::Number : JsonToken::Undefined;
  }
}

constexpr bool IsOneOf(std::size_t c, JsonToken kinds) { return (CharToToken(c) & kinds) != JsonToken::Undefined; }

template <class T, class Function>
constexpr std::array<T, kSize> CreateLookupTable(Function entryOf) {
  std::array<T, kSize> table{};
  for (std::size_t i = 0; i < kSize; ++i) table[i] = entryOf(i);
  return table;
}

inline constexpr auto kTokens = CreateLookupTable<JsonToken>(CharToToken);
inline constexpr auto kWordBreaks = CreateLookupTable<bool>([](std::size_t c) {
  return IsOneOf(c, JsonToken::Whitespace | JsonToken::Text | JsonToken::ObjectBegin | JsonToken::ObjectEnd |
                        JsonToken::ArrayBegin | JsonToken::ArrayEnd | JsonToken::Comma | JsonToken::Colon);
});
inline constexpr auto kNumberBreaks = CreateLookupTable<bool>([](std::size_t c) {
  return IsOneOf(c, JsonToken::Whitespace | JsonToken::ObjectEnd | JsonToken::ArrayEnd | JsonToken::Comma);
});

[[noreturn]] void ThrowOutsideTable();

inline std::size_t IndexOf(char16_t character) {
  if (character >= kSize) ThrowOutsideTable();
  return character;
}

}  // namespace Tables

// The kind of token that a character starts.
inline JsonToken TokenOf(char16_t character) { return Tables::kTokens[Tables::IndexOf(character)]; }
// White space, the double quote, braces, brackets, comma and colon: what may follow a number.
inline bool IsWordBreak(char16_t character) { return Tables::kWordBreaks[Tables::IndexOf(character)]; }
// White space and `} ] ,`: what may follow a number that is a lone zero.
inline bool IsNumberBreak(char16_t character) { return Tables::kNumberBreaks[Tables::IndexOf(character)]; }
// 10^exponent: 1 for 0, a table for −128…127, the power function beyond.
double Exp10(std::int64_t exponent);

}  // namespace Qalvi::Core::JsonUtil::JsonLookupTables
