/*
 * Encrypts and tags small records with one key that is loaded from a file, or created there, the
 * first time it is needed. Protect, Unprotect and Tag all go through Key, which keeps the key in
 * memory after its first success. Protect stores the IV in front of the cipher text so that
 * Unprotect can rebuild the same cipher from the stored text alone.
 */
#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <filesystem>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/HexText.h"
#include "Source/Framework/Core/Crypto/RandomHex.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/File/TemporarySibling.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

// 32 bytes make 64 hexadecimal digits in the key file and select AES-256.
constexpr std::size_t kKeyBytes = 32;
// One AES block, written as 32 hexadecimal digits.
constexpr std::size_t kIvBytes = 16;

std::optional<std::string> ReadKey(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string key;
  // A missing file, an empty one and a first line that is not 64 characters long all count as no
  // key.
  if (!in || !std::getline(in, key) || key.size() != kKeyBytes * 2) return std::nullopt;
  return key;
}

// Written to a private sibling temporary file (mode 0600 from its creation, so the key is never
// readable by others, not even for a moment), flushed and renamed.
void WriteKey(const std::filesystem::path& file, const std::string& key) {
  std::filesystem::create_directories(file.parent_path());
  File::TemporarySibling temporary(file.string());
  // ReadKey takes the line up to this newline, so it is not counted in the key's length.
  temporary.Write(key + '\n');
  temporary.RenameOverTarget();
}

}  // namespace

TokenRecordProtection::TokenRecordProtection(std::filesystem::path folder)
    : keyFile_(std::move(folder) / "pavix_token.key") {}

// The reference stays valid for the life of the object, since key_ is not replaced once set.
const std::string& TokenRecordProtection::Key() {
  if (!key_) key_ = ReadKey(keyFile_);
  if (!key_) {
    // Adopted only once saved: a key no file holds would protect records no later start can read.
    std::string fresh = RandomHex(kKeyBytes);
    WriteKey(keyFile_, fresh);
    key_ = std::move(fresh);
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
  // The IV takes positions 0 to 31, so the colon must be at 32; npos, for text with no colon,
  // fails the same test.
  if (colon != kIvBytes * 2) return std::nullopt;
  try {
    const std::vector<std::uint8_t> iv = RijndaelConverter::FromHexString(stored.substr(0, colon));
    std::string record = RecordCipher(Key(), iv).Decrypt(stored.substr(colon + 1));
    // Blank text encrypts to an empty line, so a blank record cannot be told from a missing one
    // and counts as none.
    if (record.empty()) return std::nullopt;
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string TokenRecordProtection::Tag(std::string_view record) {
  // The HMAC key is the 64 hexadecimal characters themselves, not the 32 bytes they spell.
  // Decoding them first would invalidate every tag already stored.
  const std::string& key = Key();
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(record.data()),
           record.size(), mac.data(), &length) == nullptr) {
    throw CryptographicException("HMAC-SHA256 is not available.");
  }
  // SHA-256 fills only 32 bytes of the larger buffer, which gives a tag of 64 digits.
  return HexFromBytes(std::span<const std::uint8_t>(mac.data(), length));
}

bool TokenRecordProtection::Verify(std::string_view record, std::string_view tag) {
  return CryptoExtensions::SignaturesEqual(Tag(record), tag);
}

}  // namespace TovelGames::Framework::Core::Crypto
