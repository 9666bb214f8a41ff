/*
 * Keeps a string-to-string store in memory and mirrors it to an encrypted JSON file, with a salted
 * MD5 signature in a second file. The constructor loads it, first from the .tmp copies of an
 * interrupted write, then from the final pair. Changes are made under mutex_; WriteLocked writes
 * both copies on the calling thread and leaves flushing and renaming to a detached thread.
 * completed_ is that thread's future, and the next write and the destructor wait for it, so an
 * object has at most one completion running.
 */
#include "Source/Framework/Services/Analytics/SDK/Libraries/File/DictionaryFile.h"

#include <fcntl.h>

#include <exception>
#include <filesystem>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/Utf16.h"
#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Core/File/FileHandle.h"
#include "Source/Framework/Core/File/LocalFileReader.h"
#include "Source/Framework/Core/Paths/PathProvider.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/MD5Tool.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries::File {
namespace {

std::string Temporary(const std::string& path) { return path + ".tmp"; }

// The error_code overload does not throw for a failed check; such a file counts as absent.
bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// Throws for text that is not JSON, not an object, or holds a value other than a string. Load
// turns that into an empty store, and recovery into a copy it does not use.
DictionaryFile::StoreMap ParseMap(const std::string& json) {
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json);
  if (!document.is_object()) throw sys::FormatException("The analytics store is not a JSON object.");
  DictionaryFile::StoreMap map;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) throw sys::FormatException("The analytics store value of '" + key + "' is not a string.");
    map.Set(key, value.get<std::string>());
  }
  return map;
}

std::string MapJson(const DictionaryFile::StoreMap& map) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  for (const auto& [key, value] : map) document[key] = value;
  // By default dump throws on invalid UTF-8; the replace handler writes U+FFFD instead. The indent
  // of -1 gives compact text.
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The text as the file will hold it, so that memory and file agree.
std::string WellFormed(std::string_view text) {
  return sys::IsValidUtf8(text) ? std::string(text) : sys::ToUtf8(sys::ToUtf16(text));
}

// A getter's default stands in for a missing key only. With "abc" stored under a key, GetInt with
// default 5 throws and does not return 5.
template <class T>
T ParsedOrThrow(std::optional<T> parsed, std::string_view key, std::string_view text) {
  if (!parsed) {
    throw sys::FormatException("The analytics store value of '" + std::string(key) + "' is not a number: '" +
                               std::string(text) + "'.");
  }
  return *parsed;
}

}  // namespace

DictionaryFile::DictionaryFile(std::string_view fileName, std::string_view signatureFileName, std::string fileSalt,
                               const AnalyticsCipher& cipher)
    : DictionaryFile(Core::PathProvider::persistentDataPath(), fileName, signatureFileName, std::move(fileSalt),
                     cipher) {}

// An empty salt becomes the MD5 of the file name, and an empty signature name becomes the data
// path with a suffix: folder "/d" and file "a.dat" give "/d/a.dat" and "/d/a.dat.signature". The
// signature path is built from filePath_, so filePath_ must be declared before it in the class.
DictionaryFile::DictionaryFile(const std::string& folder, std::string_view fileName, std::string_view signatureFileName,
                               std::string fileSalt, const AnalyticsCipher& cipher)
    : filePath_(folder + "/" + std::string(fileName)),
      fileSalt_(fileSalt.empty() ? MD5Tool::CalculateMD5Hash(fileName) : std::move(fileSalt)),
      fileSignaturePath_(signatureFileName.empty() ? filePath_ + ".signature"
                                                   : folder + "/" + std::string(signatureFileName)),
      cipher_(cipher.HexKey, cipher.IV),
      logger_(Core::Logging::Logger::Factory::Create<DictionaryFile>()) {
  Load();
}

// The detached thread uses this object's paths and logger, so the object must not go away before
// it has finished.
DictionaryFile::~DictionaryFile() { WaitUntilWritten(); }

// Waiting with mutex_ held cannot deadlock, because Complete does not take it. get() leaves the
// future invalid, so a second call returns without waiting.
void DictionaryFile::WaitUntilWritten() {
  std::lock_guard lock(mutex_);
  if (completed_.valid()) completed_.get();
}

bool DictionaryFile::HasKey(std::string_view key) const { return Find(key).has_value(); }

std::string DictionaryFile::GetString(std::string_view key, std::string def) const {
  std::optional<std::string> value = Find(key);
  return value ? *std::move(value) : std::move(def);
}

bool DictionaryFile::GetBool(std::string_view key, bool def) const {
  const std::optional<std::string> value = Find(key);
  if (!value) return def;
  const std::optional<bool> parsed = sys::ParseBoolean(*value);
  if (!parsed) {
    throw sys::FormatException("The analytics store value of '" + std::string(key) + "' is not a boolean.");
  }
  return *parsed;
}

std::int32_t DictionaryFile::GetInt(std::string_view key, std::int32_t def) const {
  const std::optional<std::string> value = Find(key);
  return value ? ParsedOrThrow(sys::ParseInt32(*value), key, *value) : def;
}

std::int64_t DictionaryFile::GetLong(std::string_view key, std::int64_t def) const {
  const std::optional<std::string> value = Find(key);
  return value ? ParsedOrThrow(sys::ParseInt64(*value), key, *value) : def;
}

float DictionaryFile::GetFloat(std::string_view key, float def) const {
  const std::optional<std::string> value = Find(key);
  return value ? ParsedOrThrow(sys::ParseFloat(*value), key, *value) : def;
}

void DictionaryFile::SetString(std::string_view key, std::string val, bool flush) {
  PutData(key, std::move(val), flush);
}

void DictionaryFile::SetBool(std::string_view key, bool val, bool flush) {
  PutData(key, sys::ToInvariantString(val), flush);
}

void DictionaryFile::SetInt(std::string_view key, std::int32_t val, bool flush) {
  PutData(key, sys::ToInvariantString(val), flush);
}

void DictionaryFile::SetLong(std::string_view key, std::int64_t val, bool flush) {
  PutData(key, sys::ToInvariantString(val), flush);
}

void DictionaryFile::SetFloat(std::string_view key, float val, bool flush) {
  PutData(key, sys::ToInvariantString(val), flush);
}

// Without flush the change lives in memory only, until a later flushing setter, Remove or Write
// saves the whole map. The destructor does not save it.
void DictionaryFile::PutData(std::string_view key, std::string val, bool flush) {
  std::lock_guard lock(mutex_);
  dataDict_.Set(WellFormed(key), WellFormed(val));
  if (flush) WriteLocked();
}

void DictionaryFile::Remove(std::string_view key) {
  std::lock_guard lock(mutex_);
  dataDict_.Remove(std::string(key));
  // Written even when the key was not there.
  WriteLocked();
}

void DictionaryFile::Write() {
  std::lock_guard lock(mutex_);
  WriteLocked();
}

// Standard exceptions from reading are logged and not passed on, so construction goes ahead with
// an empty store. Files that failed to load are not deleted here.
void DictionaryFile::Load() {
  std::lock_guard lock(mutex_);
  try {
    // The copies of a write whose caller went on are newer than the final pair, which may still verify.
    std::optional<StoreMap> loaded = RecoverInterruptedWrite();
    if (!loaded) loaded = ReadPair(filePath_, fileSignaturePath_);
    if (loaded) {
      dataDict_ = *std::move(loaded);
      logger_.Info("[Analytics] Successfully restored analytics file '" + filePath_ + "'.");
      return;
    }
    // This warning is for a missing file. A pair that is present but whose signature does not
    // match gets only the closing line at the end.
    if (!Exists(filePath_) || !Exists(fileSignaturePath_)) {
      logger_.Warn("[Analytics] Dictionary file cannot be opened: " + filePath_);
    }
  } catch (const std::exception&) {
    logger_.Error("[Analytics] Error reading analytics '" + filePath_ + "' file. First launch?",
                  std::current_exception());
  }
  dataDict_.Clear();
  logger_.Info("[Analytics] Loading file " + filePath_ + " failed.");
}

// Hashes salt, decrypted lines and salt again, and compares the result with the decrypted
// signature: salt S and the line {"a":"1"} give the MD5 of S{"a":"1"}S. A missing or unavailable
// file or a mismatch gives nullopt, while text ParseMap refuses throws.
std::optional<DictionaryFile::StoreMap> DictionaryFile::ReadPair(const std::string& dataPath,
                                                                 const std::string& signaturePath) {
  if (!Exists(dataPath) || !Exists(signaturePath)) return std::nullopt;
  Core::File::LocalFileReader signatureFile(signaturePath);
  Core::File::LocalFileReader dataFile(dataPath);
  if (!signatureFile.IsAvailable() || !dataFile.IsAvailable()) return std::nullopt;
  const std::optional<std::string> signatureLine = signatureFile.ReadLine();
  const std::string signature = signatureLine ? cipher_.Decrypt(*signatureLine) : std::string();
  std::string signedText = fileSalt_;
  StoreMap map;
  while (const std::optional<std::string> line = dataFile.ReadLine()) {
    const std::string json = cipher_.Decrypt(*line);
    // WriteLocked writes a single line. Were there more, the signature would cover them all, but
    // the map would be that of the last.
    map = ParseMap(json);
    signedText += json;
  }
  signedText += fileSalt_;
  if (MD5Tool::CalculateMD5Hash(signedText) != signature) return std::nullopt;
  return map;
}

// Tries the pairs an interrupted write can leave and takes the first whose signature verifies;
// that a file exists is not enough. With no match it renames nothing and returns nullopt, and Load
// goes on to the final pair.
std::optional<DictionaryFile::StoreMap> DictionaryFile::RecoverInterruptedWrite() {
  const std::string dataCopy = Temporary(filePath_);
  const std::string signatureCopy = Temporary(fileSignaturePath_);
  const auto tryRead = [this](const std::string& dataPath, const std::string& signaturePath) {
    try {
      return ReadPair(dataPath, signaturePath);
    } catch (const std::exception&) {
      return std::optional<StoreMap>();  // a torn copy is what an interrupted write may leave
    }
  };
  const auto completed = [this](StoreMap map) {
    logger_.Warn("[Analytics] Completed an interrupted write of '" + filePath_ + "'.");
    return std::optional(std::move(map));
  };
  if (Exists(signatureCopy)) {
    // Both renames pending: the copies hold the write.
    if (std::optional<StoreMap> map = tryRead(dataCopy, signatureCopy)) {
      // Data goes first: a stop between the two renames leaves the new data file beside the
      // signature copy, which the next case recognizes.
      stavo::RenameDurably(dataCopy, filePath_);
      stavo::RenameDurably(signatureCopy, fileSignaturePath_);
      return completed(*std::move(map));
    }
    // Stopped between the renames: the new data file goes with the signature copy.
    if (std::optional<StoreMap> map = tryRead(filePath_, signatureCopy)) {
      stavo::RenameDurably(signatureCopy, fileSignaturePath_);
      return completed(*std::move(map));
    }
  }
  // The folder is flushed once, after both renames: a power loss may have kept the signature's rename
  // and lost the data file's, so the new signature goes with the data copy.
  if (Exists(dataCopy)) {
    if (std::optional<StoreMap> map = tryRead(dataCopy, fileSignaturePath_)) {
      stavo::RenameDurably(dataCopy, filePath_);
      return completed(*std::move(map));
    }
  }
  return std::nullopt;
}

// The caller must hold mutex_. A standard exception while the copies are written is logged and not
// thrown, so the setters do not report it; the change stays in memory.
void DictionaryFile::WriteLocked() {
  // The copies are about to be written anew.
  if (completed_.valid()) completed_.get();
  try {
    const std::string json = MapJson(dataDict_);
    const auto writeCopy = [this](const std::string& path, std::string_view line) {
      // O_TRUNC clears whatever an earlier write left in the copy, and 0600 lets only the owning
      // user read or write a newly created file.
      Core::File::FileHandle file(Temporary(path), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      file.Write(cipher_.Encrypt(line), "\n");
      return file;
    };
    // Once both copies are written, a process killed at any later point keeps the write: the next load
    // takes the copies.
    Core::File::FileHandle data = writeCopy(filePath_, json);
    // Written after the data copy. If the process dies between the two, the changed data does not
    // match the old signature, and the next load falls back on the final pair.
    Core::File::FileHandle signature = writeCopy(fileSignaturePath_, Signature(json));
    // The open handles move into the task, and the lambda is mutable so that it can move them on
    // into Complete.
    std::packaged_task<void()> completion(
        [this, data = std::move(data), signature = std::move(signature)]() mutable {
          Complete(std::move(data), std::move(signature));
        });
    // The future has to be taken before the task is moved into the thread. Unlike one from
    // std::async, it does not wait when destroyed, hence the explicit waits elsewhere.
    completed_ = completion.get_future();
    std::thread(std::move(completion)).detach();
  } catch (const std::exception&) {
    logger_.Fatal("[Analytics] Error writing to file '" + filePath_ + "'", std::current_exception());
  }
}

// Runs on the detached thread without mutex_, so it keeps to the paths and the logger and leaves
// dataDict_ alone. It logs standard exceptions itself, so they do not come out of
// completed_.get().
void DictionaryFile::Complete(Core::File::FileHandle data, Core::File::FileHandle signature) {
  try {
    // Both copies are flushed before either is renamed into place, so that a power loss cannot leave a
    // final name over a copy the device never got.
    data.Sync();
    signature.Sync();
    data.Close();
    signature.Close();
  } catch (const std::exception&) {
    logger_.Fatal("[Analytics] Error writing to file '" + filePath_ + "'", std::current_exception());
    // Copies the device may not hold are not for a load to take.
    std::error_code ignored;
    std::filesystem::remove(Temporary(filePath_), ignored);
    std::filesystem::remove(Temporary(fileSignaturePath_), ignored);
    return;
  }
  // A failure here leaves any remaining copies in place, unlike the one above: both have been
  // flushed by now, and a later load can finish the renames.
  try {
    // Both renames, then one flush of the folder: a load completes either rename that a power loss
    // undid.
    stavo::RenameFlushedPairDurably({Temporary(filePath_), filePath_}, {Temporary(fileSignaturePath_), fileSignaturePath_});
  } catch (const std::exception&) {
    logger_.Fatal("[Analytics] Error writing to file '" + filePath_ + "'", std::current_exception());
  }
}

// ReadPair builds the same salted text by itself, so a change to the layout must be made in both,
// or stored files no longer verify.
std::string DictionaryFile::Signature(std::string_view json) const {
  return MD5Tool::CalculateMD5Hash(fileSalt_ + std::string(json) + fileSalt_);
}

std::optional<std::string> DictionaryFile::Find(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const std::string* value = dataDict_.Find(std::string(key));
  // Returns a copy made under the lock, since the pointer into the map could be invalid once
  // another thread changes it.
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries::File
