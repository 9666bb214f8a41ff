#pragma once
// AES in CBC mode with ISO 10126 padding: random filler bytes, the last byte holding the pad length
// (1 to 16; a whole block when the plain text fills whole blocks). Every message starts from the same
// IV. One user at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace TovelGames::Framework::Core::Crypto {

class AesCbcIso10126 {
 public:
  static constexpr std::size_t kBlockSize = 16;

  // A key of 16, 24 or 32 bytes and an IV of 16; otherwise CryptographicException.
  AesCbcIso10126(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
  AesCbcIso10126(AesCbcIso10126&&) noexcept;
  AesCbcIso10126& operator=(AesCbcIso10126&&) noexcept;
  ~AesCbcIso10126();

  std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain);
  // CryptographicException when the cipher text is not whole blocks or its padding is wrong.
  std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher);

 private:
  struct Engines;
  std::unique_ptr<Engines> engines_;
  std::array<std::uint8_t, kBlockSize> iv_{};
};

}  // namespace TovelGames::Framework::Core::Crypto
