#pragma once
// Digests for the parent company's clients.

#include <array>
#include <cstdint>
#include <span>

namespace Qalvi::Core::Util::CryptoUtil {

// HMAC (RFC 2104) with SHA-256 of `data` under `key`.
std::array<std::uint8_t, 32> ComputeHMACSHA256Hash(std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> data);
// SHA-1 (FIPS 180-4) of `data`.
std::array<std::uint8_t, 20> ComputeSHA1Hash(std::span<const std::uint8_t> data);

}  // namespace Qalvi::Core::Util::CryptoUtil
