#pragma once
// The SDK's store: a text map kept in an encrypted one-line JSON file with an encrypted signature file
// beside it (MD5 of salt + JSON + salt). A write puts both into ".tmp" files and returns; beside the
// caller, the copies are then flushed and renamed over the final pair, data first, with one flush of
// the folder after both, as each wait on the device would cost the caller a millisecond or more. A
// load takes the pair that an unfinished write, a kill or a power loss left when it verifies, else the
// final pair; anything else that does not verify starts an empty map. Nothing is thrown to the caller
// for bad files. Another store over the same files sees a write once WaitUntilWritten has returned.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <future>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/File/FileHandle.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries::File {

class DictionaryFile {
 public:
  using StoreMap = sys::OrderedMap<std::string, std::string>;

  // In the persistent-data folder. An empty signature name means file name + ".signature"; an empty
  // salt one derived from the file name. Loads the map.
  DictionaryFile(std::string_view fileName, std::string_view signatureFileName, std::string fileSalt,
                 const AnalyticsCipher& cipher = AnalyticsCipher::Default());
  // The same in the given folder.
  DictionaryFile(const std::string& folder, std::string_view fileName, std::string_view signatureFileName,
                 std::string fileSalt, const AnalyticsCipher& cipher = AnalyticsCipher::Default());
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;
  // Waits until the files hold the last write.
  ~DictionaryFile();

  bool HasKey(std::string_view key) const;
  // The stored text, parsed for the typed forms, or `def` for an absent key. The typed forms throw
  // sys::FormatException for a value that is not their text form.
  std::string GetString(std::string_view key, std::string def) const;
  bool GetBool(std::string_view key, bool def) const;
  std::int32_t GetInt(std::string_view key, std::int32_t def) const;
  std::int64_t GetLong(std::string_view key, std::int64_t def) const;
  float GetFloat(std::string_view key, float def) const;

  // Booleans as "True" / "False", numbers as culture-invariant decimal text. Text that is not UTF-8 is
  // kept with U+FFFD for each bad sequence, as the file can only hold UTF-8.
  void SetString(std::string_view key, std::string val, bool flush);
  void SetBool(std::string_view key, bool val, bool flush);
  void SetInt(std::string_view key, std::int32_t val, bool flush);
  void SetLong(std::string_view key, std::int64_t val, bool flush);
  void SetFloat(std::string_view key, float val, bool flush);
  void PutData(std::string_view key, std::string val, bool flush);
  // Removes the key when present, then writes (also when it was absent).
  void Remove(std::string_view key);

  // Failures are logged at Fatal; the map stays in memory and the previous files stay.
  void Write();
  // Returns once the files hold the last write, or its failure is logged.
  void WaitUntilWritten();

  const std::string& FilePath() const { return filePath_; }
  const std::string& SignaturePath() const { return fileSignaturePath_; }

 private:
  void Load();
  // The map of a pair that verifies; none when either file is missing or the signature differs.
  // Throws for content that does not decrypt or parse.
  std::optional<StoreMap> ReadPair(const std::string& dataPath, const std::string& signaturePath);
  // The pair an unfinished write left, renamed into place; none when there is none that verifies.
  std::optional<StoreMap> RecoverInterruptedWrite();
  void WriteLocked();
  // Flushes the written copies and renames them into place; on the completing thread.
  void Complete(Core::File::FileHandle data, Core::File::FileHandle signature);
  std::string Signature(std::string_view json) const;
  std::optional<std::string> Find(std::string_view key) const;

  std::string filePath_;
  std::string fileSalt_;
  std::string fileSignaturePath_;
  Core::Crypto::RecordCipher cipher_;
  // Guards the map and the files; the getters take it too, since the map is not safe to read while
  // another thread changes it.
  mutable std::mutex mutex_;
  StoreMap dataDict_;
  Core::Logging::Logger& logger_;
  // Under the mutex: the end of the last write's flush and renames, until it is waited for. Their
  // thread is not joined, so that a process ending without the store's end, as a killed one would,
  // leaves no thread behind that it should have joined.
  std::future<void> completed_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries::File
