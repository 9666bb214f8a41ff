#pragma once
// What every attribution provider shares: its owner, persistence, the funnel events and the events it
// was registered for (the first registration of a key wins).

#include <memory>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/Attribution/ITRVNAttributionService.h"
#include "Source/Framework/Services/Analytics/Attribution/Providers/IAttributionProvider.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionServiceAnalyticsHelper.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

class AbstractAttributionProvider : public IAttributionProvider {
 public:
  void RegisterAttributionProviderEvent(std::string_view eventKey, const sys::Object& defaultEventValue) override;

 protected:
  // The owner outlives its providers.
  AbstractAttributionProvider(ITRVNAttributionService& trvnAttributionService,
                              std::shared_ptr<Persistence::IPersistencyService> persistencyService,
                              std::shared_ptr<TRVNAttributionServiceAnalyticsHelper> analytics);

  static Core::Logging::Logger& logger();

  ITRVNAttributionService& _trvnAttributionService;
  std::shared_ptr<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<TRVNAttributionServiceAnalyticsHelper> _analytics;
  bool _attributionProviderEnabled = true;
  AnalyticsObjectMap _attributionProviderEventMap;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
