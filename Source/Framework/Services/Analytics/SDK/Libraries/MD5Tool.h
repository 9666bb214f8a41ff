#pragma once

#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries {

class MD5Tool {
 public:
  // MD5 of the text's ASCII bytes, each character outside ASCII (and each byte that is not UTF-8)
  // counting as "?", as 32 upper-case hexadecimal digits.
  static std::string CalculateMD5Hash(std::string_view input);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries
