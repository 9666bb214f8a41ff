/*
 * Fills the key, the IV and the salt from the deployment secrets, with an empty value for each one
 * that is missing; the folder and the write hook keep their defaults.
 */
#include "Source/Framework/Services/Finance/Transactions/CoinLedgerSettings.h"

#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace com::tovelgames::wendlow::finance::transactions {

CoinLedgerSettings CoinLedgerSettings::Default() {
  namespace Secrets = TovelGames::Framework::Core::DeploymentSecrets;
  CoinLedgerSettings settings;
  settings.key = Secrets::BlockHex(KeySecretName).value_or("");
  settings.iv = Secrets::Block(IvSecretName).value_or(std::array<std::uint8_t, 16>{});
  settings.salt = Secrets::Text(SaltSecretName).value_or("");
  return settings;
}

}  // namespace com::tovelgames::wendlow::finance::transactions
