#pragma once
// The instrument back-ends: paths, time-outs, and the deployment settings (origins and the location
// secret) a game may replace.

#include <map>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Services::Instruments {

struct InstrumentsServiceConsts {
  static constexpr std::string_view ServiceModuleName = "INSTRUMENTS-API";
  static constexpr std::string_view SdkVersion = "4.2.0";

  struct LocationApi {
    static constexpr std::string_view EndpointGetPublicIp = "/ip";
    static constexpr std::string_view EndpointGetPublicIpAndLocation = "/ipAndLocation";
    static constexpr float HttpTimeout = 5.0F;
    static constexpr std::string_view SandboxUrl = "https://instruments-sandbox.tovelgames.com";
    static constexpr std::string_view ProductionUrl = "https://instruments.tovelgames.com";
    // The name of the location secret among the deployment secrets (Core::DeploymentSecrets).
    static constexpr std::string_view SharedSecretName = "instrumentsLocationSharedSecret";
  };

  struct TimeApi {
    static constexpr std::string_view EndpointGetServerTimestamp = "/";
    static constexpr float HttpTimeout = 5.0F;
    static constexpr std::string_view ServerTimeUrl = "https://time.tovelgames.com";
  };

  // A deployment's own hosts (texts), replacing LocationApi::ProductionUrl and TimeApi::ServerTimeUrl.
  struct Context {
    static constexpr std::string_view Name = "ctx/instrumentsservice";
    static constexpr std::string_view KeyLocationApiBaseUrl = "LocationApiBaseUrl";
    static constexpr std::string_view KeyTimeApiBaseUrl = "TimeApiBaseUrl";
  };
};

// The service's deployment settings; Default() holds the built-in origins, with the production hosts the
// deployment's context names, and the deployed location secret (a missing one is logged and left empty,
// and the location calls then refuse to start).
struct InstrumentsServiceSettings {
  // Never logged.
  std::string LocationSharedSecret;
  std::map<Core::Infra::Environment, std::string> LocationUrlMappings;
  std::map<Core::Infra::Environment, std::string> TimeUrlMappings;

  static InstrumentsServiceSettings Default();
};

}  // namespace TovelGames::Framework::Services::Instruments
