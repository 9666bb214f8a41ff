#pragma once
// Where dictionary files live and how they are ciphered. The cipher is secret: never log it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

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

  // The built-in key and IV every existing dictionary file was written with.
  static DictionaryFileSettings Default();
};

}  // namespace TovelGames::Framework::Core::Dictionary
