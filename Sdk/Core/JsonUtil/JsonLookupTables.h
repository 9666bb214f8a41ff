#pragma once
// The reader's character classes, one table look-up per character of 0–255. A character above U+00FF
// has no entry: asking for it raises sys::IndexOutOfRangeException, as indexing the table would.

#include <cstdint>

#include "Sdk/Core/JsonUtil/JsonToken.h"

namespace Qalvi::Core::JsonUtil::JsonLookupTables {

// The kind of token that a character starts.
JsonToken TokenOf(char16_t character);
// White space, the double quote, braces, brackets, comma and colon: what may follow a number.
bool IsWordBreak(char16_t character);
// White space and `} ] ,`: what may follow a number that is a lone zero.
bool IsNumberBreak(char16_t character);
// 10^exponent: 1 for 0, a table for −128…127, the power function beyond.
double Exp10(std::int64_t exponent);

}  // namespace Qalvi::Core::JsonUtil::JsonLookupTables
