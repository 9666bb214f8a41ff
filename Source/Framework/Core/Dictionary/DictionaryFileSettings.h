#pragma once
// Where dictionary files live and how they are ciphered. The cipher is secret: never log it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/SignedLineFiles.h"

namespace TovelGames::Framework::Core::Dictionary {

using Crypto::WriteStep;

struct DictionaryFileSettings {
  // The folder of the files; empty for the application's persistent-data folder.
  std::string folder;
  // The AES key as 32 hexadecimal digits and the IV, shared by every dictionary file.
  std::string encryptionKey;
  std::array<std::uint8_t, 16> encryptionIv{};
  // Called before each step of a write; a throw there fails the write at that step (tests).
  std::function<void(WriteStep)> beforeWriteStep;

  // The names of the key and the IV among the deployment secrets (Core::DeploymentSecrets).
  static constexpr std::string_view KeySecretName = "dictionaryFileKey";
  static constexpr std::string_view IvSecretName = "dictionaryFileIv";

  // The deployed key and IV every existing dictionary file was written with. Missing ones are logged
  // and left empty, and opening a file with them then throws Crypto::CryptographicException.
  static DictionaryFileSettings Default();
};

}  // namespace TovelGames::Framework::Core::Dictionary
