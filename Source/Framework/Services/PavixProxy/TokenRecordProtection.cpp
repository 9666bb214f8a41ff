#include "Source/Framework/Services/PavixProxy/TokenRecordProtection.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <filesystem>
#include <random>
#include <vector>

#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/File/TemporarySibling.h"

namespace TovelGames::Framework::Services::PavixProxy {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

std::string RandomHex(std::size_t bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::random_device device;
  std::string text;
  for (std::size_t i = 0; i < bytes; ++i) {
    const auto value = static_cast<unsigned>(device() & 0xFFU);
    text += digits[value >> 4U];
    text += digits[value & 0xFU];
  }
  return text;
}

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
  Core::File::TemporarySibling temporary(file.string());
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
  const std::vector<std::uint8_t> iv = Core::Crypto::RijndaelConverter::FromHexString(ivHex);
  return ivHex + ":" + Core::Crypto::RecordCipher(Key(), iv).Encrypt(record);
}

std::optional<std::string> TokenRecordProtection::Unprotect(std::string_view stored) {
  const std::size_t colon = stored.find(':');
  if (colon != kIvBytes * 2) return std::nullopt;
  try {
    const std::vector<std::uint8_t> iv = Core::Crypto::RijndaelConverter::FromHexString(stored.substr(0, colon));
    std::string record = Core::Crypto::RecordCipher(Key(), iv).Decrypt(stored.substr(colon + 1));
    if (record.empty()) return std::nullopt;
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace TovelGames::Framework::Services::PavixProxy
