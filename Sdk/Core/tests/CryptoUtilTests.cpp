#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Sdk/Core/Hashing/CryptoUtil.h"

namespace {

namespace CryptoUtil = Qalvi::Core::Util::CryptoUtil;

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <std::size_t N>
std::string Hex(const std::array<std::uint8_t, N>& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

TEST(CryptoUtil, HmacSha256KnownVectors) {
  EXPECT_EQ(Hex(CryptoUtil::ComputeHMACSHA256Hash(Bytes("Jefe"), Bytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(Hex(CryptoUtil::ComputeHMACSHA256Hash({}, {})),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(CryptoUtil, Sha1KnownVectors) {
  EXPECT_EQ(Hex(CryptoUtil::ComputeSHA1Hash(Bytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(CryptoUtil::ComputeSHA1Hash({})), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

}  // namespace
