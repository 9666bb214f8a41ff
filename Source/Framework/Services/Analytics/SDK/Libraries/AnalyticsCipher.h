#pragma once
// The key and IV the SDK encrypts its files and stored events with: the store file, the legacy buffer
// file and the SQLite buffer share them. Secret: never log them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries {

struct AnalyticsCipher {
  // 32 lower-case hexadecimal digits (a 16-byte key).
  std::string HexKey;
  std::array<std::uint8_t, 16> IV{};

  // The names of the key and the IV among the deployment secrets (Core::DeploymentSecrets).
  static constexpr std::string_view KeySecretName = "analyticsFileKey";
  static constexpr std::string_view IvSecretName = "analyticsFileIv";

  // The deployed pair. Missing ones are logged and left empty, and the SDK's files then cannot be
  // opened (Core::Crypto::CryptographicException).
  static AnalyticsCipher Default();
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries
