#pragma once
// Protects stored records at rest under a key that only this install holds, kept in a file of its own
// (owner-only) in the persistent-data folder, never in the preferences beside the records: AES hides a
// token, an HMAC tag shows whether a record kept in plain text was edited. Every service that keeps
// such a record uses this one key; each holder owns its instance, main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::Crypto {

class TokenRecordProtection {
 public:
  // The key file "pavix_token.key" in that folder, created on first use. A key that cannot be saved is
  // never used: the call that needed it throws, and the next one tries again.
  explicit TokenRecordProtection(std::filesystem::path folder);

  // A fresh IV (hexadecimal) and the cipher text, joined by ":".
  std::string Protect(std::string_view record);
  // None for text Protect did not make under this install's key.
  std::optional<std::string> Unprotect(std::string_view stored);

  // HMAC-SHA256 of the record under this install's key, in lower-case hexadecimal.
  std::string Tag(std::string_view record);
  // Whether the tag is Tag(record), compared in constant time.
  bool Verify(std::string_view record, std::string_view tag);

 private:
  const std::string& Key();

  std::filesystem::path keyFile_;
  std::optional<std::string> key_;
};

}  // namespace TovelGames::Framework::Core::Crypto
