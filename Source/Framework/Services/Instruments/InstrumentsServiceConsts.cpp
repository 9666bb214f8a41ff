#include "Source/Framework/Services/Instruments/InstrumentsServiceConsts.h"

#include "Source/Framework/Core/Context/ConfiguredText.h"
#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace TovelGames::Framework::Services::Instruments {

InstrumentsServiceSettings InstrumentsServiceSettings::Default() {
  using Core::Infra::Environment;
  using Location = InstrumentsServiceConsts::LocationApi;
  using Keys = InstrumentsServiceConsts::Context;
  const std::string sandbox(Location::SandboxUrl);
  const std::string production = Core::ConfiguredText(Keys::Name, Keys::KeyLocationApiBaseUrl, Location::ProductionUrl);
  const std::string serverTime =
      Core::ConfiguredText(Keys::Name, Keys::KeyTimeApiBaseUrl, InstrumentsServiceConsts::TimeApi::ServerTimeUrl);
  return InstrumentsServiceSettings{
      Core::DeploymentSecrets::Text(Location::SharedSecretName).value_or(""),
      {{Environment::Development, sandbox},
       {Environment::Test, sandbox},
       {Environment::Staging, production},
       {Environment::Production, production}},
      {{Environment::Development, serverTime},
       {Environment::Test, serverTime},
       {Environment::Staging, serverTime},
       {Environment::Production, serverTime}}};
}

}  // namespace TovelGames::Framework::Services::Instruments
