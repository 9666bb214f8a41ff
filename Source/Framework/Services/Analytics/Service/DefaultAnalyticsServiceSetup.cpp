/*
 * Fills the setup with functions and makes no adapter itself; the service calls them when it needs
 * one, with the dependencies it has by then.
 */
#include "Source/Framework/Services/Analytics/Service/AnalyticsServiceSetup.h"

#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAdapter.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/TovelAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/Service/ComplianceAgeGate.h"

namespace TovelGames::Framework::Services::Analytics {

AnalyticsServiceSetup AnalyticsServiceSetup::Default() {
  AnalyticsServiceSetup setup;
  setup.createDefaultAdapters = [](const std::shared_ptr<Persistence::IPersistencyService>& db,
                                   const std::shared_ptr<User::IUserService>& userService,
                                   const std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService>& coreCompliance) {
    // The attribution adapter is left out of this list because it has to wait for the age gate.
    return AnalyticsAdapters{std::make_shared<TovelAnalyticsAdapter>(db, userService, coreCompliance)};
  };
  setup.createAttributionAdapter = [](std::string_view implementationId) -> std::shared_ptr<IAnalyticsAdapter> {
    // The match is exact, so a different letter case gives null too.
    if (implementationId != AppsFlyerAdapter::ImplementationId) return nullptr;
    return std::make_shared<AppsFlyerAdapter>();
  };
  // May run its action before returning, when the gate is already verified.
  setup.whenAgeGateVerified = WhenComplianceAgeGateVerified;
  return setup;
}

}  // namespace TovelGames::Framework::Services::Analytics
