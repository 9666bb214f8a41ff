#pragma once
// The game's own copy of the encrypted line cipher, used by the coin ledger. Same format as the
// framework's RijndaelConverter, so files written by one read with the other.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Crypto/RecordCipher.h"

namespace Assets::Scripts::Framework::Util::File {

class Crypter {
 public:
  // See RecordCipher for the key, the IV and their errors.
  Crypter(std::string_view key, std::span<const std::uint8_t> iv) : cipher_(key, iv) {}

  std::string encrypt(std::string_view value) { return cipher_.Encrypt(value); }
  std::string decrypt(std::string_view value) { return cipher_.Decrypt(value); }

  static std::vector<std::uint8_t> fromHexString(std::string_view hexString);

 private:
  TovelGames::Framework::Core::Crypto::RecordCipher cipher_;
};

}  // namespace Assets::Scripts::Framework::Util::File
