#pragma once
// The class library's notion of white space, for the "null, empty or white space" rules of names and
// records.

#include <string_view>

namespace TovelGames::Framework::Core::File {

// True for the empty text and for text made only of Unicode white space (U+0009–U+000D, U+0020,
// U+0085, U+00A0, U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
bool IsEmptyOrWhiteSpace(std::string_view utf8);

}  // namespace TovelGames::Framework::Core::File
