/*
 * Holds the collaborators and the table of registered events that a concrete provider works with.
 * Registration fills the table, and the provider later looks up a key there to find its value.
 */
#include "Source/Framework/Services/Analytics/Attribution/Providers/AbstractAttributionProvider.h"

#include <string>
#include <utility>

namespace TovelGames::Framework::Services::Analytics::Attribution {

AbstractAttributionProvider::AbstractAttributionProvider(
    ITRVNAttributionService& trvnAttributionService, std::shared_ptr<Persistence::IPersistencyService> persistencyService,
    std::shared_ptr<TRVNAttributionServiceAnalyticsHelper> analytics)
    : _trvnAttributionService(trvnAttributionService),
      _persistencyService(std::move(persistencyService)),
      _analytics(std::move(analytics)) {}

Core::Logging::Logger& AbstractAttributionProvider::logger() {
  // Messages that derived providers log through this method appear under the base type.
  return Core::Logging::Logger::Factory::Create<AbstractAttributionProvider>();
}

void AbstractAttributionProvider::RegisterAttributionProviderEvent(std::string_view eventKey,
                                                                   const sys::Object& defaultEventValue) {
  if (defaultEventValue.IsNull() || eventKey.empty()) return;
  const std::string key(eventKey);
  // An existing key keeps its value, so a provider can register configured values first and add
  // its defaults afterwards without overwriting them.
  if (_attributionProviderEventMap.Find(key)) return;
  _attributionProviderEventMap.Set(key, defaultEventValue);
  logger().Debug("Attribution event registered [key:{0}, defaultEventValue:{1}]", key, defaultEventValue);
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
