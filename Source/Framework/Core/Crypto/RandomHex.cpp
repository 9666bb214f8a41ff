/*
 * Draws random bytes from OpenSSL and writes them as hexadecimal text, so 16 bytes give 32 digits.
 */
#include "Source/Framework/Core/Crypto/RandomHex.h"

#include <openssl/rand.h>

#include <cstdint>
#include <vector>

#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/HexText.h"

namespace TovelGames::Framework::Core::Crypto {

std::string RandomHex(std::size_t bytes) {
  std::vector<std::uint8_t> random(bytes);
  // Zero bytes skip the draw and give an empty text. The count must fit in an int.
  if (bytes > 0 && RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
    throw CryptographicException("No random bytes.");
  }
  return HexFromBytes(random);
}

}  // namespace TovelGames::Framework::Core::Crypto
