#pragma once
// The copy of a dictionary's map in the engine's preferences store, kept after a failed write until the
// next good one. Entries: "usingBackup-" + name (1 while stored, 0 after clearing), "keys_" + name (the
// keys joined with "||") and one text per key under the key itself, ciphered like a file line. Values
// stored plain by earlier versions are still read.

#include <string>

#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"
#include "Source/Framework/Core/Dictionary/TextMap.h"

namespace TovelGames::Framework::Core::Dictionary {

class PreferencesBackup {
 public:
  PreferencesBackup(std::string fileName, const DictionaryFileSettings& settings);

  bool IsStored() const;
  // Sets each backed-up entry that exists in the store into `map`.
  void RestoreInto(TextMap& map);
  // Stores every entry of `map` and marks the backup present, then saves the store.
  void Store(const TextMap& map);
  // Deletes the entries of `map`'s keys and of the stored keys, and marks the backup absent.
  void Clear(const TextMap& map);

 private:
  std::string ValueText(const std::string& stored);

  std::string fileName_;
  std::string flagKey_;
  std::string keysKey_;
  Crypto::RecordCipher cipher_;
};

}  // namespace TovelGames::Framework::Core::Dictionary
