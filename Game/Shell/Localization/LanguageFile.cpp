/*
 * Turns the text of a language file into a map from key value to text. Parse walks the lines with
 * its own counter so that an error can name its line, and the helpers normalise keys, expand line
 * feeds and throw. The map is returned only when the whole file is read, so a bad line gives no
 * partial result.
 */
#include "Game/Shell/Localization/LanguageFile.h"

#include <algorithm>
#include <cstddef>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/WhiteSpace.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"

namespace Plovix::Shell {
namespace {

constexpr std::string_view kSeparator = "##";
// Editors on some systems start a UTF-8 file with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  // Only a to z change, whatever the locale; the bytes of other UTF-8 characters pass through.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

std::string WithLineFeeds(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before another character, or at the very end, is kept as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

[[noreturn]] void Fail(std::size_t lineNumber, const std::string& reason) {
  throw sys::FormatException("Language file line " + sys::ToInvariantString(static_cast<std::int64_t>(lineNumber)) +
                             ": " + reason);
}

}  // namespace

std::map<std::int32_t, std::string> LanguageFile::Parse(std::string_view text) {
  // Left in, the mark would become part of the first line and hide a leading '#' or spoil its key.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::map<std::int32_t, std::string> texts;
  std::size_t lineNumber = 0;
  // A text of three characters, "a", line feed, "b", gives starts 0 and 2; the next start is 4,
  // past the size, and ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // The blank test comes first because front() needs a non-empty line. A line starting with "##"
    // counts as a comment, not as an empty key.
    if (sys::Trim(line).empty() || line.front() == '#') continue;

    const std::size_t separator = line.find(kSeparator);
    if (separator == std::string_view::npos) Fail(lineNumber, "a key and its text need \"##\" between them.");
    const std::string key = UpperAscii(sys::Trim(line.substr(0, separator)));
    const std::string_view rest = line.substr(separator + kSeparator.size());
    // For "SCORE ## Points ## note" this gives "Points". Without a second separator, find returns
    // npos and substr takes the whole rest.
    const std::string_view value = sys::Trim(rest.substr(0, rest.find(kSeparator)));

    LocalizationKeys parsed{};
    try {
      parsed = TovelGames::Framework::Core::EnumUtils::Parse<LocalizationKeys>(key);
    } catch (const sys::ArgumentException&) {
      Fail(lineNumber, "\"" + key + "\" is not a text key.");
    }
    // Line feeds are expanded after the trimming, so those written at either end of a text
    // survive.
    if (!texts.emplace(static_cast<std::int32_t>(parsed), WithLineFeeds(value)).second) {
      Fail(lineNumber, "the key \"" + key + "\" is given twice.");
    }
  }
  return texts;
}

}  // namespace Plovix::Shell
