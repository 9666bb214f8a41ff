#pragma once
// The text format of the game's language files:
//   # a comment (only in the first column)
//   SCORE ## Score
//   LEVEL_UP ## Level {0}!\nWell done
// Blank lines are skipped; the key is trimmed and upper-cased and must name a LocalizationKeys member;
// the text runs to a further "##" if any, is trimmed, and "\n" (backslash, n) becomes a line feed.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Plovix::Shell {

struct LanguageFile {
  // The texts by their key's integer value. sys::FormatException, naming the line, for a line without
  // "##", a key that is no LocalizationKeys name, or a key given twice.
  static std::map<std::int32_t, std::string> Parse(std::string_view text);
};

}  // namespace Plovix::Shell
