#include "Source/Framework/Core/Dictionary/DictionaryFile.h"

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/Utf16.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Json/JsonConvert.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

// The map of the last data line; every line must be a JSON object.
TextMap MapOf(const Crypto::SignedLineFiles::Lines& lines) {
  TextMap map;
  for (const std::string& line : lines) {
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(line);
    if (!object.is_object()) throw sys::FormatException("A dictionary data line is not a JSON object.");
    map = object.get<TextMap>();
  }
  return map;
}

std::string FolderOf(const DictionaryFileSettings& settings) {
  return settings.folder.empty() ? stavo::Application::persistentDataPath() : settings.folder;
}

std::string SignaturePath(const std::string& folder, const std::string& fileName, const std::string& signatureFileName) {
  return folder + "/" + (signatureFileName.empty() ? fileName + ".signature" : signatureFileName);
}

std::string SaltFor(const std::string& fileName, std::string fileSalt) {
  return fileSalt.empty() ? Crypto::CryptoExtensions::ToMD5(fileName) : std::move(fileSalt);
}

// Parse errors quote the text they read, which is the decrypted map.
void LogError(const std::string& line, const std::exception_ptr& error) {
  stavo::Console::LogError(line);
  stavo::Console::LogException(Json::WithoutInputText(error));
}

template <class T>
T Parsed(const std::optional<T>& value, std::string_view typeName) {
  if (!value) throw sys::FormatException("The stored value is not a valid " + std::string(typeName) + ".");
  return *value;
}

}  // namespace

DictionaryFile::DictionaryFile(std::string fileName, std::string signatureFileName, std::string fileSalt,
                               DictionaryFileSettings settings)
    : fileName_(std::move(fileName)),
      files_(FolderOf(settings) + "/" + fileName_, SignaturePath(FolderOf(settings), fileName_, signatureFileName),
             SaltFor(fileName_, std::move(fileSalt)), settings.encryptionKey, settings.encryptionIv,
             settings.beforeWriteStep),
      backup_(fileName_, settings) {
  Load();
}

bool DictionaryFile::HasKey(std::string_view key) const { return Find(key).has_value(); }

std::string DictionaryFile::GetString(std::string_view key, std::string def) const {
  return Find(key).value_or(std::move(def));
}

std::int32_t DictionaryFile::GetInt(std::string_view key, std::int32_t def) const {
  const std::optional<std::string> text = Find(key);
  return text ? Parsed(sys::ParseInt32(*text), "32-bit integer") : def;
}

std::int64_t DictionaryFile::GetLong(std::string_view key, std::int64_t def) const {
  const std::optional<std::string> text = Find(key);
  return text ? Parsed(sys::ParseInt64(*text), "64-bit integer") : def;
}

float DictionaryFile::GetFloat(std::string_view key, float def) const {
  const std::optional<std::string> text = Find(key);
  return text ? Parsed(sys::ParseFloat(*text), "number") : def;
}

bool DictionaryFile::GetBool(std::string_view key, bool def) const {
  const std::optional<std::string> text = Find(key);
  return text ? Parsed(sys::ParseBoolean(*text), "boolean") : def;
}

void DictionaryFile::SetString(std::string_view key, std::string value, bool flush) {
  PutData(key, std::move(value), flush);
}

void DictionaryFile::SetInt(std::string_view key, std::int32_t value, bool flush) {
  PutData(key, sys::ToInvariantString(value), flush);
}

void DictionaryFile::SetLong(std::string_view key, std::int64_t value, bool flush) {
  PutData(key, sys::ToInvariantString(value), flush);
}

void DictionaryFile::SetFloat(std::string_view key, float value, bool flush) {
  PutData(key, sys::ToInvariantString(value), flush);
}

void DictionaryFile::SetBool(std::string_view key, bool value, bool flush) {
  PutData(key, sys::ToInvariantString(value), flush);
}

void DictionaryFile::PutData(std::string_view key, std::string val, bool flush) {
  // Checked here: such text could neither be written as JSON nor backed up, so the map would stay
  // unsaved for good.
  if (!sys::IsValidUtf8(key) || !sys::IsValidUtf8(val)) {
    throw sys::ArgumentException("Dictionary keys and values must be UTF-8 text.");
  }
  {
    std::lock_guard lock(mutex_);
    dataDict_.insert_or_assign(std::string(key), std::move(val));
  }
  if (flush) Write();
}

void DictionaryFile::Remove(std::string_view key) {
  {
    std::lock_guard lock(mutex_);
    const auto entry = dataDict_.find(std::string(key));
    if (entry != dataDict_.end()) dataDict_.erase(entry);
  }
  Write();
}

bool DictionaryFile::UsingBackup() const {
  std::lock_guard lock(mutex_);
  return usingBackup_;
}

void DictionaryFile::Load() {
  bool good = false;
  {
    std::lock_guard lock(mutex_);
    good = LoadFiles();
    if (!good) dataDict_.clear();
  }
  if (!good) stavo::Console::LogError("[Persistence: " + FilePath() + "] Failed.");
  RecoverBackup();
}

bool DictionaryFile::LoadFiles() {
  const std::string prefix = "[Persistence: " + FilePath() + "] ";
  try {
    if (const auto lines = files_.ReadFinal()) {
      dataDict_ = MapOf(*lines);
      if (lines->size() == 1) savedLine_ = lines->front();
      stavo::Console::Log(prefix + "Successfully restored.");
      return true;
    }
  } catch (...) {
    LogError(prefix + "Error reading.", std::current_exception());
  }
  try {
    const auto holdsAMap = [](const Crypto::SignedLineFiles::Lines& lines) {
      try {
        MapOf(lines);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    if (const auto lines = files_.RecoverInterruptedWrite(holdsAMap)) {
      dataDict_ = MapOf(*lines);
      stavo::Console::Log(prefix + "Completed an interrupted write. Successfully restored.");
      return true;
    }
  } catch (...) {
    LogError(prefix + "Error completing an interrupted write.", std::current_exception());
  }
  return false;
}

void DictionaryFile::RecoverBackup() {
  std::lock_guard lock(mutex_);
  if (!backup_.IsStored()) return;
  usingBackup_ = true;
  stavo::Console::Log("Previous backup detected for " + fileName_ + ", loading...");
  backup_.RestoreInto(dataDict_);
  stavo::Console::Log("Loaded backup data for " + fileName_ + "!");
}

void DictionaryFile::Write() {
  std::lock_guard lock(mutex_);
  if (!usingBackup_ && savedLine_ == MapLine() && files_.Settled()) return;
  const bool good = WriteFiles();
  if (!usingBackup_) return;
  try {
    if (good) {
      stavo::Console::Log("All went well for " + fileName_ + ", clearing backup!");
      usingBackup_ = false;
      backup_.Clear(dataDict_);
      stavo::Console::Log("Backup cleared for " + fileName_ + "!");
    } else {
      stavo::Console::Log("Exception detected for " + fileName_ + ", writing to backup...");
      backup_.Store(dataDict_);
    }
  } catch (...) {
    LogError("[Persistence: " + FilePath() + "] Error updating the backup.", std::current_exception());
  }
}

std::string DictionaryFile::MapLine() const { return nlohmann::ordered_json(dataDict_).dump(); }

bool DictionaryFile::WriteFiles() {
  savedLine_.reset();
  try {
    std::string line = MapLine();
    files_.Write({line});
    savedLine_ = std::move(line);
    return true;
  } catch (...) {
    LogError("[Persistence: " + FilePath() + "] Error writing.", std::current_exception());
    usingBackup_ = true;
    return false;
  }
}

std::optional<std::string> DictionaryFile::Find(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const auto entry = dataDict_.find(std::string(key));
  if (entry == dataDict_.end()) return std::nullopt;
  return entry->second;
}

}  // namespace TovelGames::Framework::Core::Dictionary
