/*
 * Reads records by decrypting the base reader's lines with a converter built once from the key and
 * IV. ReadToEnd loops over ReadLine, so both move through the file together.
 */
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"

namespace TovelGames::Framework::Core::File {

// The converter is built as an argument, since a member initialiser would run only after the base
// had opened the file.
EncryptedLocalReader::EncryptedLocalReader(std::string fileName, std::string_view key,
                                           std::span<const std::uint8_t> iv)
    : EncryptedLocalReader(Crypto::RijndaelConverter(key, iv), std::move(fileName)) {}

EncryptedLocalReader::EncryptedLocalReader(Crypto::RijndaelConverter converter, std::string fileName)
    : LocalFileReader(std::move(fileName)), converter_(std::move(converter)) {}

std::optional<std::string> EncryptedLocalReader::ReadLine() {
  const std::optional<std::string_view> line = ReadLineView();
  if (!line) return std::nullopt;
  return converter_.Decrypt(*line);
}

std::optional<std::string> EncryptedLocalReader::ReadToEnd() {
  if (!IsAvailable()) return std::nullopt;
  std::string records;
  bool appended = false;
  while (const std::optional<std::string> record = ReadLine()) {
    records += *record;
    records += '\n';
    appended = true;
  }
  // Tells no record left from blank records only, which give an empty text.
  if (!appended) return std::nullopt;
  // If the text is all newlines, npos + 1 wraps to 0 and everything is erased.
  records.erase(records.find_last_not_of('\n') + 1);
  return records;
}

}  // namespace TovelGames::Framework::Core::File
