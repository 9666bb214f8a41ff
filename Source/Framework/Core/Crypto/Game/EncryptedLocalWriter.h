#pragma once
// The game's encrypted line writer; its files read with either reader.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/Game/Crypter.h"
#include "Source/Framework/Core/Crypto/Game/LocalFileWriter.h"

namespace Assets::Scripts::Framework::Util::File {

class EncryptedLocalWriter : public LocalFileWriter {
 public:
  // A bad key or IV throws (see RecordCipher) before the file is touched; then the file is created
  // anew.
  EncryptedLocalWriter(std::string fileName, std::string_view key, std::span<const std::uint8_t> iv);

  // The record encrypted, as one line; a blank record as an empty line.
  void WriteLine(std::string_view line) override;

 private:
  EncryptedLocalWriter(Crypter crypter, std::string fileName);

  Crypter crypter_;
};

}  // namespace Assets::Scripts::Framework::Util::File
