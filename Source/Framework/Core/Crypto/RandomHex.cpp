#include "Source/Framework/Core/Crypto/RandomHex.h"

#include <openssl/rand.h>

#include <cstdint>
#include <vector>

#include "Source/Framework/Core/Crypto/CryptographicException.h"

namespace TovelGames::Framework::Core::Crypto {

std::string RandomHex(std::size_t bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::vector<std::uint8_t> random(bytes);
  if (bytes > 0 && RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
    throw CryptographicException("No random bytes.");
  }
  std::string text;
  text.reserve(bytes * 2);
  for (const std::uint8_t value : random) {
    text += digits[value >> 4U];
    text += digits[value & 0xFU];
  }
  return text;
}

}  // namespace TovelGames::Framework::Core::Crypto
