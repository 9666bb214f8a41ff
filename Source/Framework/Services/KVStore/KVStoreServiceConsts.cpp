/*
 * Assembles the default settings from built-in hosts, the deployment's context and its secrets.
 */
#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"

#include "Source/Framework/Core/Context/ConfiguredText.h"
#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace TovelGames::Framework::Services::KVStore {

// The values follow the field order of the struct: production secret, shared secret, API hosts,
// CDN hosts. The first two are both strings and the last two both maps, so a swap would still
// compile. Environment::Unknown has no entry in either map, which makes a request in that
// environment throw.
KVStoreServiceSettings KVStoreServiceSettings::Default() {
  using Core::Infra::Environment;
  using Api = KVStoreServiceConsts::Api;
  using Keys = KVStoreServiceConsts::Context;
  // One host serves both routes outside production.
  const std::string sandbox(Api::SandboxUrl);
  return KVStoreServiceSettings{Core::DeploymentSecrets::Text(Api::ProductionSharedSecretName).value_or(""),
                                Core::DeploymentSecrets::Text(Api::SharedSecretName).value_or(""),
                                {{Environment::Development, sandbox},
                                 {Environment::Test, sandbox},
                                 {Environment::Staging, sandbox},
                                 {Environment::Production, Core::ConfiguredText(Keys::Name, Keys::KeyApiBaseUrl, Api::ProductionUrl)}},
                                {{Environment::Development, sandbox},
                                 {Environment::Test, sandbox},
                                 {Environment::Staging, sandbox},
                                 {Environment::Production, Core::ConfiguredText(Keys::Name, Keys::KeyCdnBaseUrl, Api::CdnUrl)}}};
}

}  // namespace TovelGames::Framework::Services::KVStore
