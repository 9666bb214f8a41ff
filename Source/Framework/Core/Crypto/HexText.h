#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TovelGames::Framework::Core::Crypto {

// Two hexadecimal digits (either case) per byte, first digit high; empty or white-space-only text gives
// no bytes. An odd number of digits or another character throws sys::FormatException.
std::vector<std::uint8_t> BytesFromHex(std::string_view hexString);

// Two lower-case hexadecimal digits per byte, first digit high.
std::string HexFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace TovelGames::Framework::Core::Crypto
