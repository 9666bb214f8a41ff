#pragma once
// The settings of a signed REST client gathered in one object.

#include <memory>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"

namespace TovelGames::Framework::Core::Network {

class AdapterConfig {
 public:
  std::string ServiceModuleName;
  std::string SdkVersion;
  std::string Url;
  const Logging::Logger* Logger = nullptr;
  std::shared_ptr<IHttpAdapter> HttpAdapter;
  // The shared secret; never logged.
  std::string SharedS;

  // The texts and the secret are non-empty and the logger and transport present.
  bool Validate() const {
    return !ServiceModuleName.empty() && !SdkVersion.empty() && !Url.empty() && !SharedS.empty() &&
           Logger != nullptr && HttpAdapter != nullptr;
  }
};

}  // namespace TovelGames::Framework::Core::Network
