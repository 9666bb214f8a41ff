#pragma once
// Text is stored as UTF-8 but counted, as the class library counts it, in UTF-16 code units.

#include <cstddef>
#include <string>
#include <string_view>

namespace sys {

// UTF-16 code units of UTF-8 text. Invalid bytes read as U+FFFD, one per maximal ill-formed part,
// as the class library's decoder reads them.
std::size_t Utf16Length(std::string_view utf8);

// The UTF-8 text of the UTF-16 range [start, start + length), clamped to the text. Half of a split
// surrogate pair becomes U+FFFD, which is what UTF-8 encoding makes of a lone surrogate.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length = std::string_view::npos);

// Well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace sys
