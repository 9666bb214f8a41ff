#pragma once
// What the analytics service makes and waits for on its own: its default adapters, the attribution
// adapter of an implementation id, and the age gate that lets the attribution adapter join.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/Analytics/Adapters/IAnalyticsAdapter.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Analytics {

using AnalyticsAdapters = std::vector<std::shared_ptr<IAnalyticsAdapter>>;

struct AnalyticsServiceSetup {
  // The list made when the service is given none.
  std::function<AnalyticsAdapters(const std::shared_ptr<Persistence::IPersistencyService>& db,
                                  const std::shared_ptr<User::IUserService>& userService,
                                  const std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService>& coreCompliance)>
      createDefaultAdapters;
  // None for an id without an attribution adapter.
  std::function<std::shared_ptr<IAnalyticsAdapter>(std::string_view implementationId)> createAttributionAdapter;
  // Runs the action once the player has passed the age gate, perhaps never.
  std::function<void(std::function<void()> onVerified)> whenAgeGateVerified;

  // The application's: the maker's SDK adapter, the AppsFlyer adapter, the compliance service's age gate.
  static AnalyticsServiceSetup Default();
};

}  // namespace TovelGames::Framework::Services::Analytics
