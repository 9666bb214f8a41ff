#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"

namespace TovelGames::Framework::Services::KVStore {

KVStoreServiceSettings KVStoreServiceSettings::Default() {
  using Core::Infra::Environment;
  using Api = KVStoreServiceConsts::Api;
  const std::string sandbox(Api::SandboxUrl);
  return KVStoreServiceSettings{std::string(Api::ProductionSharedSecret),
                                std::string(Api::SharedSecret),
                                {{Environment::Development, sandbox},
                                 {Environment::Test, sandbox},
                                 {Environment::Staging, sandbox},
                                 {Environment::Production, std::string(Api::ProductionUrl)}},
                                {{Environment::Development, sandbox},
                                 {Environment::Test, sandbox},
                                 {Environment::Staging, sandbox},
                                 {Environment::Production, std::string(Api::CdnUrl)}}};
}

}  // namespace TovelGames::Framework::Services::KVStore
