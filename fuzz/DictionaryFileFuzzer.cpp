// DictionaryFile loading fuzzed data and signature files, their ".tmp" twins of an interrupted write
// and a fuzzed backup in the preferences store. Lines are ciphered and signed by the fuzzer where the
// input asks, so the loader's JSON, signature and recovery paths are reached. A load never throws; a
// load that fails leaves every file untouched; whatever loaded writes a pair that loads the same map.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Dictionary/DictionaryFile.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Core::Crypto::CryptoExtensions;
using TovelGames::Framework::Core::Crypto::RecordCipher;
using TovelGames::Framework::Core::Dictionary::DictionaryFile;
using TovelGames::Framework::Core::Dictionary::DictionaryFileSettings;
using TovelGames::Framework::Core::Dictionary::TextMap;

constexpr const char* kName = "dict";
constexpr const char* kSalt = "salt";

const DictionaryFileSettings& Settings() {
  static const DictionaryFileSettings settings = [] {
    // The fuzzer ciphers and signs its own lines: any key of the right form serves.
    DictionaryFileSettings fuzzing;
    fuzzing.encryptionKey = "00112233445566778899aabbccddeeff";
    fuzzing.encryptionIv = {0x0f, 0x0e, 0x0d, 0x0c, 0x0b, 0x0a, 0x09, 0x08,
                            0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00};
    fuzzing.folder = (ScratchFolder() / "dictionary").string();
    return fuzzing;
  }();
  return settings;
}

RecordCipher& Cipher() {
  static RecordCipher cipher(Settings().encryptionKey, Settings().encryptionIv);
  return cipher;
}

std::filesystem::path PathOf(const std::string& name) { return std::filesystem::path(Settings().folder) / name; }

const std::vector<std::string>& FileNames() {
  static const std::vector<std::string> names = {kName, std::string(kName) + ".signature", std::string(kName) + ".tmp",
                                                 std::string(kName) + ".signature.tmp"};
  return names;
}

std::map<std::string, std::optional<std::string>> Snapshot() {
  std::map<std::string, std::optional<std::string>> files;
  for (const std::string& name : FileNames()) files[name] = stavo::ReadFileIfExists(PathOf(name));
  return files;
}

// The line as the cipher writes it, or the raw text when the cipher refuses it.
std::string Ciphered(const std::string& text) {
  try {
    return Cipher().Encrypt(text);
  } catch (const std::exception&) {
    return text;
  }
}

// A JSON text for a data line: the fuzzer's own text, or a map of fuzzed strings, whose keys join `keys`.
std::string DataText(FuzzedDataProvider& input, std::vector<std::string>& keys) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(256);
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) {
    keys.push_back(input.ConsumeRandomLengthString(16));
    map[keys.back()] = input.ConsumeRandomLengthString(32);
  }
  try {
    return map.dump();
  } catch (const nlohmann::json::exception&) {
    return "{}";  // not UTF-8
  }
}

// A data file of one or more lines and a signature file, each absent, raw or as the writer makes it.
void WritePair(FuzzedDataProvider& input, const std::string& data, const std::string& signature,
               const std::vector<std::string>& lines) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: break;
    case 1: stavo::ReplaceFileAtomically(PathOf(data), input.ConsumeRandomLengthString(512)); break;
    default: {
      std::string content;
      for (const std::string& line : lines) content += Ciphered(line) + "\n";
      stavo::ReplaceFileAtomically(PathOf(data), content);
    }
  }
  std::string signed_ = kSalt;
  for (const std::string& line : lines) signed_ += line;
  signed_ += kSalt;
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: break;
    case 1: stavo::ReplaceFileAtomically(PathOf(signature), input.ConsumeRandomLengthString(128)); break;
    case 2: stavo::ReplaceFileAtomically(PathOf(signature), Ciphered(CryptoExtensions::ToMD5(signed_)) + "\n"); break;
    default: stavo::ReplaceFileAtomically(PathOf(signature), Ciphered(input.ConsumeRandomLengthString(64)) + "\n");
  }
}

void WriteBackup(FuzzedDataProvider& input, std::vector<std::string>& keys) {
  if (!input.ConsumeBool()) return;
  std::string joined;
  for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
    const std::string key = input.ConsumeRandomLengthString(12);
    const std::string value = input.ConsumeRandomLengthString(24);
    // The preferences store takes UTF-8 only; a backup holds nothing else.
    if (key.empty() || !sys::IsValidUtf8(key) || !sys::IsValidUtf8(value)) continue;
    keys.push_back(key);
    stavo::Valstash::SetString(key, input.ConsumeBool() ? Ciphered(nlohmann::ordered_json(value).dump()) : value);
    joined += (joined.empty() ? "" : "||") + key;
  }
  stavo::Valstash::SetString(std::string("keys_") + kName, joined);
  stavo::Valstash::SetInt(std::string("usingBackup-") + kName, input.ConsumeIntegralInRange(0, 2));
}

// The map a data file holds, read the way the writer wrote it.
std::optional<std::string> StoredJson() {
  const std::optional<std::string> content = stavo::ReadFileIfExists(PathOf(kName));
  if (!content || content->empty() || content->back() != '\n') return std::nullopt;
  return Cipher().Decrypt(content->substr(0, content->size() - 1));
}

// The typed reads of a stored text give its value or a format error, nothing else.
template <class Read>
void CheckTypedRead(const Read& read) {
  try {
    read();
  } catch (const sys::FormatException&) {
  }
}

void CheckReads(const DictionaryFile& file, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    Require(file.HasKey(key) == (file.GetString(key, "a") == file.GetString(key, "b")),
            "a key is there exactly when it has a text");
    CheckTypedRead([&] { file.GetInt(key, 0); });
    CheckTypedRead([&] { file.GetLong(key, 0); });
    CheckTypedRead([&] { file.GetFloat(key, 0); });
    CheckTypedRead([&] { file.GetBool(key, false); });
  }
}

bool LoggedFailure(const stavo::ConsoleCapture& console) {
  for (const std::string& text : console.Texts()) {
    if (text.ends_with("] Failed.")) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  Engine();
  FuzzedDataProvider input(data, size);
  std::filesystem::remove_all(Settings().folder);
  std::filesystem::create_directories(Settings().folder);
  stavo::Valstash::DeleteAll();

  std::vector<std::string> keys;
  std::vector<std::string> finalLines{DataText(input, keys)};
  if (input.ConsumeIntegralInRange(0, 7) == 0) finalLines.push_back(DataText(input, keys));
  const std::vector<std::string> temporaryLines{DataText(input, keys)};
  WritePair(input, FileNames()[0], FileNames()[1], finalLines);
  if (input.ConsumeBool()) WritePair(input, FileNames()[2], FileNames()[3], temporaryLines);
  WriteBackup(input, keys);
  const auto before = Snapshot();
  const bool backupMarked = stavo::Valstash::GetInt(std::string("usingBackup-") + kName) == 1;

  std::optional<std::string> loadedJson;
  {
    stavo::ConsoleCapture console;
    DictionaryFile file(kName, "", kSalt, Settings());
    if (LoggedFailure(console)) {
      Require(Snapshot() == before, "a load that fails leaves every file untouched");
    }
    Require(file.UsingBackup() == backupMarked, "a marked backup is used");
    CheckReads(file, keys);
    file.Write();
    Require(!file.UsingBackup(), "a good write clears the backup");
    loadedJson = StoredJson();
    Require(loadedJson.has_value(), "a write leaves a data file of one line");
  }
  Require(stavo::Valstash::GetInt(std::string("usingBackup-") + kName) != 1, "a good write unmarks the backup");
  stavo::ConsoleCapture console;
  DictionaryFile reopened(kName, "", kSalt, Settings());
  Require(!LoggedFailure(console), "a written pair loads");
  reopened.Write();
  Require(StoredJson() == loadedJson, "a written pair loads the same map");
  return 0;
}
