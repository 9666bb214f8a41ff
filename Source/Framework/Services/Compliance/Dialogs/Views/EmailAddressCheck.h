#pragma once
// The e-mail check of the show-my-data screen: word characters, hyphens or dots, an at sign, one or
// more groups of word characters or hyphens each followed by a dot, and a final part of two to four
// such characters.

#include <string_view>

namespace TovelGames::Framework::Services::Compliance {

struct EmailAddressCheck {
  // False for the empty text. Characters of other scripts than Latin count as word characters; white
  // space, punctuation and ill-formed UTF-8 do not.
  static bool IsValidEmail(std::string_view email);
};

}  // namespace TovelGames::Framework::Services::Compliance
