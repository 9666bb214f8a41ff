#pragma once
// The class library's notion of white space: U+0009–U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000–U+200A, U+2028, U+2029, U+202F, U+205F and U+3000, read from UTF-8 text.

#include <optional>
#include <string>
#include <string_view>

namespace sys {

bool IsWhiteSpace(char32_t codePoint);

// True for the empty text and for text made only of white space.
bool IsEmptyOrWhiteSpace(std::string_view utf8);

// True as well for an absent text, as for a null string.
inline bool IsNullOrWhiteSpace(const std::optional<std::string>& utf8) { return !utf8 || IsEmptyOrWhiteSpace(*utf8); }

// The text without the white space at both ends. Bytes that are not well-formed UTF-8 are kept.
std::string_view Trim(std::string_view utf8);

}  // namespace sys
