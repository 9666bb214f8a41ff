#pragma once
// Where the coin ledger lives and how it is ciphered and signed. Secret: never log it. Files written
// with one set of values are read only with the same values.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/SignedLineFiles.h"

namespace com::tovelgames::wendlow::finance::transactions {

struct CoinLedgerSettings {
  // The folder of "trxpers" and "trxsign"; empty for the application's persistent-data folder.
  std::string folder;
  // The AES key as 32 hexadecimal digits, and the IV.
  std::string key;
  std::array<std::uint8_t, 16> iv{};
  // 76 ASCII characters around the transaction lines in the signature.
  std::string salt;
  // Called before each step of a write; a throw there fails the write at that step (tests).
  std::function<void(TovelGames::Framework::Core::Crypto::WriteStep)> beforeWriteStep;

  // The names of the key, the IV and the salt among the deployment secrets (DeploymentSecrets).
  static constexpr std::string_view KeySecretName = "coinLedgerKey";
  static constexpr std::string_view IvSecretName = "coinLedgerIv";
  static constexpr std::string_view SaltSecretName = "coinLedgerSalt";

  // The deployed values this game's ledger files are written with. Missing ones are logged and left
  // empty, and opening the ledger with them then throws CryptographicException.
  static CoinLedgerSettings Default();
};

}  // namespace com::tovelgames::wendlow::finance::transactions
