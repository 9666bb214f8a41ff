/*
 * Encrypts each record into a reused buffer and passes it to the base writer as one line.
 */
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"

namespace TovelGames::Framework::Core::File {

// Building the converter as an argument makes a bad key throw before the base constructor empties
// an existing file.
EncryptedLocalWriter::EncryptedLocalWriter(std::string fileName, std::string_view key,
                                           std::span<const std::uint8_t> iv)
    : EncryptedLocalWriter(Crypto::RijndaelConverter(key, iv), std::move(fileName)) {}

EncryptedLocalWriter::EncryptedLocalWriter(Crypto::RijndaelConverter converter, std::string fileName)
    : LocalFileWriter(std::move(fileName)), converter_(std::move(converter)) {}

void EncryptedLocalWriter::WriteLine(std::string_view line) {
  // AppendEncrypted adds to the end, so the previous record must go first.
  line_.clear();
  converter_.AppendEncrypted(line, line_);
  LocalFileWriter::WriteLine(line_);
}

}  // namespace TovelGames::Framework::Core::File
