/*
 * Holds a signed client's settings, fixed at construction, and picks the base URL by environment.
 */
#include "Source/Framework/Core/Network/SignedRest/RestAdapterData.h"

#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"

namespace TovelGames::Framework::Core::Network {

RestAdapterData::RestAdapterData(std::string serviceModuleName, std::string sdkVersion, std::string sharedSecretKey,
                                 std::map<Infra::Environment, std::string> urlMapping, bool disableResponseValidation)
    : serviceModuleName_(std::move(serviceModuleName)),
      sdkVersion_(std::move(sdkVersion)),
      sharedSecretKey_(std::move(sharedSecretKey)),
      disableResponseValidation_(disableResponseValidation),
      urlMapping_(std::move(urlMapping)) {}

std::optional<std::string> RestAdapterData::ApiUrl() const {
  // The environment is asked for on each call, so the result is not cached.
  // AbstractApiAdapter::Send turns a missing entry into an exception before anything is sent.
  const auto found = urlMapping_.find(Infra::ApplicationInfo::Environment());
  if (found == urlMapping_.end()) return std::nullopt;
  return found->second;
}

}  // namespace TovelGames::Framework::Core::Network
