#pragma once
// The key-value store back-end: paths, error codes, and the deployment settings (origins and the two
// shared secrets) a game may replace.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Services::KVStore {

struct KVStoreServiceConsts {
  static constexpr std::string_view ServiceModuleName = "KVSTORE-SERVICE-SDK";
  static constexpr std::string_view SdkVersion = "4.1.0";

  struct Api {
    static constexpr std::string_view EndpointGetNamespaceKeyPair = "/get";
    static constexpr std::string_view EndpointGetFromCdn = "/get/{0}/{1}/{2}";
    static constexpr float HttpTimeout = 15.0F;
    // The names of the two shared secrets among the deployment secrets (Core::DeploymentSecrets).
    static constexpr std::string_view ProductionSharedSecretName = "kvStoreProductionSharedSecret";
    static constexpr std::string_view SharedSecretName = "kvStoreSharedSecret";
    static constexpr std::string_view SandboxUrl = "https://kvstore-sandbox.tovelgames.com";
    static constexpr std::string_view ProductionUrl = "https://kvstore.tovelgames.com";
    static constexpr std::string_view CdnUrl = "https://kvstore-cdn.tovelgames.com";
  };

  // A deployment's own production hosts (texts), replacing ProductionUrl and CdnUrl.
  struct Context {
    static constexpr std::string_view Name = "ctx/kvstoreservice";
    static constexpr std::string_view KeyApiBaseUrl = "KVStoreApiBaseUrl";
    static constexpr std::string_view KeyCdnBaseUrl = "KVStoreCdnBaseUrl";
  };

  struct ErrorCode {
    static constexpr std::int32_t NamespaceOrKeyNotFound = 10000001;
    static constexpr std::int32_t ValueNotFound = 10000002;
  };
};

// The service's deployment settings; Default() holds the built-in origins, with the production hosts the
// deployment's context names, and the deployed secrets (a missing one is logged and left empty, and the
// client then refuses to start). Secrets are never logged.
struct KVStoreServiceSettings {
  std::string ProductionSharedSecret;
  // Every environment other than Production.
  std::string SharedSecret;
  std::map<Core::Infra::Environment, std::string> UrlMappings;
  std::map<Core::Infra::Environment, std::string> CdnUrlMappings;

  static KVStoreServiceSettings Default();
};

}  // namespace TovelGames::Framework::Services::KVStore
