/*
 * Encrypts each record with a Crypter and has the base writer store the result as a line.
 */
#include "Source/Framework/Core/Crypto/Game/EncryptedLocalWriter.h"

namespace Assets::Scripts::Framework::Util::File {

// The Crypter is made first, as an argument, so a bad key leaves an existing file's contents
// alone.
EncryptedLocalWriter::EncryptedLocalWriter(std::string fileName, std::string_view key,
                                           std::span<const std::uint8_t> iv)
    : EncryptedLocalWriter(Crypter(key, iv), std::move(fileName)) {}

EncryptedLocalWriter::EncryptedLocalWriter(Crypter crypter, std::string fileName)
    : LocalFileWriter(std::move(fileName)), crypter_(std::move(crypter)) {}

void EncryptedLocalWriter::WriteLine(std::string_view line) { LocalFileWriter::WriteLine(crypter_.encrypt(line)); }

}  // namespace Assets::Scripts::Framework::Util::File
