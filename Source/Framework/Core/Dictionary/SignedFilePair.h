#pragma once
// The data file of a dictionary (one encrypted line holding the map as JSON) and its signature file
// (one encrypted line: MD5 of salt + data lines + salt), each with a ".tmp" twin while a write is under
// way. A write replaces the pair so that a crash at any point leaves a pair that verifies.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"

namespace TovelGames::Framework::Core::Dictionary {

using TextMap = std::map<std::string, std::string>;

class SignedFilePair {
 public:
  SignedFilePair(std::string dataPath, std::string signaturePath, std::string salt, const DictionaryFileSettings& settings);

  const std::string& DataPath() const { return dataPath_; }

  // The map of the final pair when it verifies; none when it does not (a missing file reads as no
  // lines). Unreadable or unparsable files throw.
  std::optional<TextMap> ReadFinal();
  // The map an interrupted write left in the ".tmp" files, which then become the final pair; none when
  // they do not verify. Never throws for unreadable files; a failed rename throws.
  std::optional<TextMap> RecoverInterruptedWrite();

  // Writes both ".tmp" files to the device, then renames each over its final file, data first. Throws
  // on failure, leaving the ".tmp" files for the next load.
  void Write(const TextMap& map);

 private:
  std::optional<TextMap> Read(const std::string& dataPath, const std::string& signaturePath);
  std::optional<TextMap> TryRead(const std::string& dataPath, const std::string& signaturePath);
  void WriteLineDurably(const std::string& path, const std::string& line);
  void Before(WriteStep step) const;

  std::string dataPath_;
  std::string signaturePath_;
  std::string salt_;
  std::function<void(WriteStep)> beforeWriteStep_;
  Crypto::RecordCipher cipher_;
};

}  // namespace TovelGames::Framework::Core::Dictionary
