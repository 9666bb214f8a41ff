#pragma once

#include <map>
#include <string>

namespace TovelGames::Framework::Core::Dictionary {

// What a dictionary file holds.
using TextMap = std::map<std::string, std::string>;

}  // namespace TovelGames::Framework::Core::Dictionary
