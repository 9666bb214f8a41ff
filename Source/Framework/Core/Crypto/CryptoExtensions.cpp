/*
 * Computes digests of text and compares signatures. Each digest is written to a stack buffer sized
 * for OpenSSL's largest one, and only the length that the library reports is turned into text.
 */
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

#include "Base/Base64.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/HexText.h"

namespace TovelGames::Framework::Core::Crypto {

std::string CryptoExtensions::ToMD5(std::string_view input) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
    throw CryptographicException("MD5 is not available.");
  }
  // MD5 reports 16 of the buffer's bytes, hence 32 digits.
  return HexFromBytes(std::span<const std::uint8_t>(digest.data(), length));
}

std::string CryptoExtensions::ToHMACSHA1(std::string_view input, std::string_view secretKey) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  if (HMAC(EVP_sha1(), secretKey.data(), static_cast<int>(secretKey.size()),
           reinterpret_cast<const unsigned char*>(input.data()), input.size(), mac.data(), &length) == nullptr) {
    throw CryptographicException("HMAC-SHA1 is not available.");
  }
  // The 20 bytes of SHA-1 become 28 characters, the last of them '='.
  return sys::ToBase64(std::span(mac.data(), length));
}

bool CryptoExtensions::SignaturesEqual(std::string_view expected, std::string_view received) {
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides.
  return expected.size() == received.size() && CRYPTO_memcmp(expected.data(), received.data(), expected.size()) == 0;
}

}  // namespace TovelGames::Framework::Core::Crypto
