#pragma once
// Country and state codes are compared upper-cased; they are ASCII, so no locale is involved.

#include <string>

namespace TovelGames::Framework::Services::Compliance::Adapter {

inline std::string ToUpperCode(std::string code) {
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return code;
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
