/*
 * Computes one-shot digests through OpenSSL and returns them as fixed-size arrays by value. Both
 * functions pass their input through AddressOf, and both throw when OpenSSL reports failure, so a
 * caller never receives a half-made digest.
 */
#include "Sdk/Core/Hashing/CryptoUtil.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Base/Exception.h"

namespace Qalvi::Core::Util::CryptoUtil {

namespace {

// OpenSSL reads a null key as "keep the previous key"; empty input gets a real address instead.
const std::uint8_t* AddressOf(std::span<const std::uint8_t> bytes) {
  // Static, so the pointer stays valid after the return. The length passed beside it is still 0,
  // so this byte never enters a digest.
  static constexpr std::uint8_t kNothing = 0;
  return bytes.empty() ? &kNothing : bytes.data();
}

}  // namespace

std::array<std::uint8_t, 32> ComputeHMACSHA256Hash(std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  // HMAC returns null on failure; on success it fills all 32 bytes, which is why `length` is not
  // read afterwards.
  if (!HMAC(EVP_sha256(), AddressOf(key), static_cast<int>(key.size()), AddressOf(data), data.size(), digest.data(),
            &length)) {
    throw sys::InvalidOperationException("HMAC-SHA-256 failed.");
  }
  return digest;
}

std::array<std::uint8_t, 20> ComputeSHA1Hash(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 20> digest{};
  if (!EVP_Digest(AddressOf(data), data.size(), digest.data(), nullptr, EVP_sha1(), nullptr)) {
    throw sys::InvalidOperationException("SHA-1 failed.");
  }
  return digest;
}

}  // namespace Qalvi::Core::Util::CryptoUtil
