#pragma once
// What a signed REST client tells its adapter: names for the log lines, the shared secret of the
// answers' signatures and one base URL per back-end environment.

#include <map>
#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Core::Network {

class RestAdapterData {
 public:
  RestAdapterData(std::string serviceModuleName, std::string sdkVersion, std::string sharedSecretKey,
                  std::map<Infra::Environment, std::string> urlMapping, bool disableResponseValidation = false);

  const std::string& ServiceModuleName() const { return serviceModuleName_; }
  const std::string& SdkVersion() const { return sdkVersion_; }
  // Never logged.
  const std::string& SharedSecretKey() const { return sharedSecretKey_; }
  // Accept answers without checking their signature.
  bool DisableResponseValidation() const { return disableResponseValidation_; }
  // The base URL of the application's current environment; none when the mapping has no entry.
  std::optional<std::string> ApiUrl() const;

 private:
  std::string serviceModuleName_;
  std::string sdkVersion_;
  std::string sharedSecretKey_;
  bool disableResponseValidation_;
  std::map<Infra::Environment, std::string> urlMapping_;
};

}  // namespace TovelGames::Framework::Core::Network
