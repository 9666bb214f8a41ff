#pragma once

#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::Network {

// The signature of a text as both ends write it: standard Base64 of the 32 lower-case hexadecimal
// digits of its MD5, always 44 characters.
std::string SignatureDigest(std::string_view text);

}  // namespace TovelGames::Framework::Core::Network
