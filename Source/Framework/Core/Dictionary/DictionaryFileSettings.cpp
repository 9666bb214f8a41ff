#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"

#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace TovelGames::Framework::Core::Dictionary {

DictionaryFileSettings DictionaryFileSettings::Default() {
  DictionaryFileSettings settings;
  settings.encryptionKey = DeploymentSecrets::BlockHex(KeySecretName).value_or("");
  settings.encryptionIv = DeploymentSecrets::Block(IvSecretName).value_or(std::array<std::uint8_t, 16>{});
  return settings;
}

}  // namespace TovelGames::Framework::Core::Dictionary
