#pragma once
// The game's encrypted line reader. ReadToEnd is not overridden: it gives the stored Base64 lines.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/Game/Crypter.h"
#include "Source/Framework/Core/Crypto/Game/LocalFileReader.h"

namespace Assets::Scripts::Framework::Util::File {

class EncryptedLocalReader : public LocalFileReader {
 public:
  // A bad key or IV throws (see RecordCipher) before the file is created or opened.
  EncryptedLocalReader(std::string fileName, std::string_view key, std::span<const std::uint8_t> iv);

  // The next record, or none at the end. A line that does not decrypt throws.
  std::optional<std::string> ReadLine() override;

 private:
  EncryptedLocalReader(Crypter crypter, std::string fileName);

  Crypter crypter_;
};

}  // namespace Assets::Scripts::Framework::Util::File
