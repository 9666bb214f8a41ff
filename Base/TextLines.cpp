/*
 * Cuts the text in one pass, keeping empty lines between endings.
 */
#include "Base/TextLines.h"

namespace sys {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    lines.emplace_back(text.substr(start, at - start));
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  // For "a\n" start is 2, the text's size, so no line is added.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace sys
