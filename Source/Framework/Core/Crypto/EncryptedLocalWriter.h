#pragma once
// Writes an encrypted line file: each line one record (see RecordCipher), handed to the system as it is
// written. One line buffer serves every record.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/File/LocalFileWriter.h"

namespace TovelGames::Framework::Core::File {

class EncryptedLocalWriter : public LocalFileWriter {
 public:
  // A bad key or IV throws (see RecordCipher) before the file is touched; then the file is created
  // anew.
  EncryptedLocalWriter(std::string fileName, std::string_view key, std::span<const std::uint8_t> iv);

  // The record encrypted, as one line; a blank record as an empty line.
  void WriteLine(std::string_view line) override;

 private:
  EncryptedLocalWriter(Crypto::RijndaelConverter converter, std::string fileName);

  Crypto::RijndaelConverter converter_;
  std::string line_;
};

}  // namespace TovelGames::Framework::Core::File
