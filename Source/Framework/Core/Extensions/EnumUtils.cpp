#include "Source/Framework/Core/Extensions/EnumUtils.h"

namespace TovelGames::Framework::Core {

std::string EnumUtils::AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace TovelGames::Framework::Core
