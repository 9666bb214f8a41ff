#pragma once
// One record of an encrypted line file: the Base64 text of the AES-CBC (ISO 10126) cipher text of the
// record's UTF-8 bytes. A blank record is the empty line and reads back as the empty text. One user at
// a time: the working buffers are kept from record to record, so a stream of records allocates only
// the texts it hands out.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Crypto/AesCbcIso10126.h"

namespace TovelGames::Framework::Core::Crypto {

class RecordCipher {
 public:
  // The key as hexadecimal text (32, 48 or 64 digits) and a 16-byte IV. sys::FormatException for a key
  // that is not hexadecimal text, CryptographicException for a key or IV of the wrong size.
  RecordCipher(std::string_view hexKey, std::span<const std::uint8_t> iv);

  // Empty or white-space-only text gives the empty text. Text that is not UTF-8 throws
  // sys::ArgumentException.
  std::string Encrypt(std::string_view value);
  // The same appended to `line`, so that a writer of many records reuses one line buffer.
  void AppendEncrypted(std::string_view value, std::string& line);
  // Empty or white-space-only text gives the empty text. sys::FormatException when the text is not
  // Base64; CryptographicException when it does not decrypt to a record (whole blocks, padding, and
  // text that Encrypt can have produced: UTF-8 and not blank), which catches most wrong keys and
  // damaged lines. The format carries no checksum, so a short record under a wrong key can still
  // decrypt to some other text on rare occasions.
  std::string Decrypt(std::string_view value);

 private:
  AesCbcIso10126 aes_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace TovelGames::Framework::Core::Crypto
