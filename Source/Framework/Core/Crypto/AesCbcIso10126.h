#pragma once
// AES in CBC mode with ISO 10126 padding: random filler bytes, the last byte holding the pad length
// (1 to 16; a whole block when the plain text fills whole blocks). Every message starts from the same
// IV. One user at a time: the cipher contexts and the pool of padding bytes are reused from message to
// message.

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
  // The same into `cipher`, whose storage is reused; `plain` must not lie in it.
  void Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& cipher);
  // CryptographicException when the cipher text is not whole blocks or its padding is wrong.
  std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher);
  // The same in place: `data` holds the cipher text and is left holding the plain text.
  void DecryptInPlace(std::vector<std::uint8_t>& data);

 private:
  // Random filler for `length` padding bytes, drawn from the system's generator a pool at a time.
  void FillPadding(std::uint8_t* padding, std::size_t length);

  struct Engines;
  std::unique_ptr<Engines> engines_;
  std::array<std::uint8_t, kBlockSize> iv_{};
};

}  // namespace TovelGames::Framework::Core::Crypto
