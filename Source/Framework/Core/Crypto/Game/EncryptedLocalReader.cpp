/*
 * Decrypts the base reader's lines one at a time with a Crypter, which is built before the base
 * constructor can create or open the file.
 */
#include "Source/Framework/Core/Crypto/Game/EncryptedLocalReader.h"

namespace Assets::Scripts::Framework::Util::File {

EncryptedLocalReader::EncryptedLocalReader(std::string fileName, std::string_view key,
                                           std::span<const std::uint8_t> iv)
    : EncryptedLocalReader(Crypter(key, iv), std::move(fileName)) {}

EncryptedLocalReader::EncryptedLocalReader(Crypter crypter, std::string fileName)
    : LocalFileReader(std::move(fileName)), crypter_(std::move(crypter)) {}

std::optional<std::string> EncryptedLocalReader::ReadLine() {
  // The qualified name is needed: a plain ReadLine would call this override again without end.
  const std::optional<std::string> line = LocalFileReader::ReadLine();
  if (!line) return std::nullopt;
  return crypter_.decrypt(*line);
}

}  // namespace Assets::Scripts::Framework::Util::File
