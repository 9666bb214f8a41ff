/*
 * Turns hexadecimal text into bytes by handing it to BytesFromHex, whose result and exceptions
 * pass through unchanged.
 */
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"

#include "Source/Framework/Core/Crypto/HexText.h"

namespace TovelGames::Framework::Core::Crypto {

std::vector<std::uint8_t> RijndaelConverter::FromHexString(std::string_view hexString) {
  return BytesFromHex(hexString);
}

}  // namespace TovelGames::Framework::Core::Crypto
