/*
 * Passes hexadecimal text on to the framework's BytesFromHex, so blank text gives no bytes and
 * malformed text throws sys::FormatException.
 */
#include "Source/Framework/Core/Crypto/Game/Crypter.h"

#include "Source/Framework/Core/Crypto/HexText.h"

namespace Assets::Scripts::Framework::Util::File {

std::vector<std::uint8_t> Crypter::fromHexString(std::string_view hexString) {
  return TovelGames::Framework::Core::Crypto::BytesFromHex(hexString);
}

}  // namespace Assets::Scripts::Framework::Util::File
