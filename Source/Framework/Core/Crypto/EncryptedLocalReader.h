#pragma once
// Reads an encrypted line file: each line one record (see RecordCipher).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/File/LocalFileReader.h"

namespace TovelGames::Framework::Core::File {

class EncryptedLocalReader : public LocalFileReader {
 public:
  // A bad key or IV throws (see RecordCipher) before the file is opened.
  EncryptedLocalReader(std::string fileName, std::string_view key, std::span<const std::uint8_t> iv);

  // The next record; none without a file or at the end. A line that does not decrypt throws.
  std::optional<std::string> ReadLine() override;
  // The remaining records, each followed by "\n", with every trailing "\n" removed; none without a
  // file or when no record is left.
  std::optional<std::string> ReadToEnd() override;

 private:
  EncryptedLocalReader(Crypto::RijndaelConverter converter, std::string fileName);

  Crypto::RijndaelConverter converter_;
};

}  // namespace TovelGames::Framework::Core::File
