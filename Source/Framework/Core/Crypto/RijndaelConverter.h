#pragma once
// The framework's cipher for encrypted line files and encrypted columns: AES-CBC with ISO 10126
// padding, records as Base64 lines.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Crypto/RecordCipher.h"

namespace TovelGames::Framework::Core::Crypto {

class RijndaelConverter {
 public:
  // See RecordCipher for the key, the IV and their errors.
  RijndaelConverter(std::string_view key, std::span<const std::uint8_t> iv) : cipher_(key, iv) {}

  std::string Encrypt(std::string_view value) { return cipher_.Encrypt(value); }
  void AppendEncrypted(std::string_view value, std::string& line) { cipher_.AppendEncrypted(value, line); }
  std::string Decrypt(std::string_view value) { return cipher_.Decrypt(value); }

  static std::vector<std::uint8_t> FromHexString(std::string_view hexString);

 private:
  RecordCipher cipher_;
};

}  // namespace TovelGames::Framework::Core::Crypto
