#include "Sdk/Core/Process/ArgumentText.h"

namespace Qalvi::Core::Util::detail {

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false, quoted = false;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inArgument) arguments.push_back(std::move(current));
      current.clear();
      inArgument = false;
      ++at;
      continue;
    }
    inArgument = true;
    if (c == '\\') {
      std::size_t backslashes = 0;
      while (at < text.size() && text[at] == '\\') ++backslashes, ++at;
      if (at < text.size() && text[at] == '"') {
        current.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          current += '"';
          ++at;
        }
      } else {
        current.append(backslashes, '\\');
      }
    } else if (c == '"') {
      if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
        current += '"';
        at += 2;
      } else {
        quoted = !quoted;
        ++at;
      }
    } else {
      current += c;
      ++at;
    }
  }
  if (inArgument) arguments.push_back(std::move(current));
  return arguments;
}

}  // namespace Qalvi::Core::Util::detail
