#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <filesystem>
#include <vector>

#include "Source/Framework/Core/Crypto/RandomHex.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/File/TemporarySibling.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

std::optional<std::string> ReadKey(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string key;
  if (!in || !std::getline(in, key) || key.size() != kKeyBytes * 2) return std::nullopt;
  return key;
}

// Written to a private sibling temporary file (mode 0600 from its creation, so the key is never
// readable by others, not even for a moment), flushed and renamed.
void WriteKey(const std::filesystem::path& file, const std::string& key) {
  std::filesystem::create_directories(file.parent_path());
  File::TemporarySibling temporary(file.string());
  temporary.Write(key + '\n');
  temporary.RenameOverTarget();
}

}  // namespace

TokenRecordProtection::TokenRecordProtection(std::filesystem::path folder)
    : keyFile_(std::move(folder) / "pavix_token.key") {}

const std::string& TokenRecordProtection::Key() {
  if (!key_) key_ = ReadKey(keyFile_);
  if (!key_) {
    key_ = RandomHex(kKeyBytes);
    WriteKey(keyFile_, *key_);
  }
  return *key_;
}

std::string TokenRecordProtection::Protect(std::string_view record) {
  const std::string ivHex = RandomHex(kIvBytes);
  const std::vector<std::uint8_t> iv = RijndaelConverter::FromHexString(ivHex);
  return ivHex + ":" + RecordCipher(Key(), iv).Encrypt(record);
}

std::optional<std::string> TokenRecordProtection::Unprotect(std::string_view stored) {
  const std::size_t colon = stored.find(':');
  if (colon != kIvBytes * 2) return std::nullopt;
  try {
    const std::vector<std::uint8_t> iv = RijndaelConverter::FromHexString(stored.substr(0, colon));
    std::string record = RecordCipher(Key(), iv).Decrypt(stored.substr(colon + 1));
    if (record.empty()) return std::nullopt;
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace TovelGames::Framework::Core::Crypto
