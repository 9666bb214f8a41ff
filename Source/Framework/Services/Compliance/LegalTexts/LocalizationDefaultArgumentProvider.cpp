/*
 * Resolves an argument name to a value: a constant for the company, the platform layer for the app
 * and the user service for the player. The sources are read on each call and nothing is cached.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationDefaultArgumentProvider.h"

#include <string>

#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationDefaultArguments.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance {

LocalizationDefaultArgumentProvider::LocalizationDefaultArgumentProvider(
    std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider, std::shared_ptr<IPlatformLayer> platformLayer)
    : _serviceProvider(std::move(serviceProvider)), _platformLayer(std::move(platformLayer)) {}

bool LocalizationDefaultArgumentProvider::TryGet(std::string_view argumentName, sys::Object& value) const {
  // Reset first, so that a name matching no branch ends as none.
  value = sys::Object();
  if (argumentName == LocalizationDefaultArguments::CompanyName) {
    value = std::string(CompanyNameValue);
  } else if (argumentName == LocalizationDefaultArguments::AppName && _platformLayer) {
    // Without a platform layer this branch is skipped, the remaining comparison fails and the
    // value stays none.
    value = _platformLayer->AppName();
  } else if (argumentName == LocalizationDefaultArguments::PlayerId && _serviceProvider && _serviceProvider->User()) {
    value = _serviceProvider->User()->GetUserId();
  }
  // Tests the value and not the branch taken, so a source that yields none also gives false.
  return !value.IsNull();
}

}  // namespace TovelGames::Framework::Services::Compliance
