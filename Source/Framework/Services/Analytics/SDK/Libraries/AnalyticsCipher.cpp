/*
 * Looks up the key, as hexadecimal text, and the IV, as 16 bytes, among the deployment secrets,
 * each independently of the other.
 */
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"

#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries {

AnalyticsCipher AnalyticsCipher::Default() {
  return AnalyticsCipher{Core::DeploymentSecrets::BlockHex(KeySecretName).value_or(""),
                         Core::DeploymentSecrets::Block(IvSecretName).value_or(std::array<std::uint8_t, 16>{})};
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries
