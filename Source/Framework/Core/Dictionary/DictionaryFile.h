#pragma once
// A small text map in an encrypted, signed file of its own under the persistent-data folder. A failed
// write copies the map into the preferences store; the next load takes it back from there and the next
// good write clears that copy. Log lines go straight to the engine's console.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"
#include "Source/Framework/Core/Dictionary/PreferencesBackup.h"
#include "Source/Framework/Core/Crypto/SignedLineFiles.h"
#include "Source/Framework/Core/Dictionary/TextMap.h"

namespace TovelGames::Framework::Core::Dictionary {

class DictionaryFile {
 public:
  // An empty signature name means file name + ".signature"; an empty salt the MD5 of the file name.
  // Loads the map.
  DictionaryFile(std::string fileName, std::string signatureFileName, std::string fileSalt,
                 DictionaryFileSettings settings = DictionaryFileSettings::Default());
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;

  bool HasKey(std::string_view key) const;
  // The stored value, or `def` for an absent key. The typed forms throw sys::FormatException for a
  // value that is not their text form.
  std::string GetString(std::string_view key, std::string def) const;
  std::int32_t GetInt(std::string_view key, std::int32_t def) const;
  std::int64_t GetLong(std::string_view key, std::int64_t def) const;
  float GetFloat(std::string_view key, float def) const;
  bool GetBool(std::string_view key, bool def) const;

  // Stores the value's text form; writes the file when `flush`. sys::ArgumentException for a key or
  // text that is not UTF-8.
  void SetString(std::string_view key, std::string value, bool flush);
  void SetInt(std::string_view key, std::int32_t value, bool flush);
  void SetLong(std::string_view key, std::int64_t value, bool flush);
  void SetFloat(std::string_view key, float value, bool flush);
  void SetBool(std::string_view key, bool value, bool flush);
  void PutData(std::string_view key, std::string val, bool flush);
  // Removes the entry if present, then writes the file.
  void Remove(std::string_view key);

  // Writes the map to the files; on failure keeps it in the preferences store instead. Files that
  // already hold the same map, settled, are left as they are.
  void Write();

  bool UsingBackup() const;
  const std::string& FilePath() const { return files_.DataPath(); }

 private:
  void Load();
  bool LoadFiles();
  void RecoverBackup();
  bool WriteFiles();
  // The map as the data file's one line.
  std::string MapLine() const;
  std::optional<std::string> Find(std::string_view key) const;

  std::string fileName_;
  Crypto::SignedLineFiles files_;
  PreferencesBackup backup_;
  // Guards every load, recovery, write and change of the map, and (unlike the getters of old) reads.
  mutable std::mutex mutex_;
  TextMap dataDict_;
  // The one data line the final pair was read with or last written: a write of that same text would
  // change nothing but the random padding of its cipher, so it is left out.
  std::optional<std::string> savedLine_;
  bool usingBackup_ = false;
};

}  // namespace TovelGames::Framework::Core::Dictionary
