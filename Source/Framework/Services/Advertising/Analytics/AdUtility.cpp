/*
 * Builds the parameters of an "ad_request" event and sends them to the analytics provider; the
 * impression, click and failure methods differ only in the type they pass to TrackAdEvent.
 */
#include "Source/Framework/Services/Advertising/Analytics/AdUtility.h"

#include <utility>

namespace TovelGames::Framework::Services::Advertising {

AdUtility::AdUtility(std::shared_ptr<Analytics::IAnalyticsService> provider)
    : _provider(std::move(provider)), _logger(Core::Logging::Logger::Factory::Create<AdUtility>()) {}

// The adInfo text is sent as "ad_unit_id", and "network_type" goes out empty.
void AdUtility::TrackAdImpression(std::string_view adInfo) { TrackAdEvent("impression", adInfo, std::nullopt, {}); }

void AdUtility::TrackAdClick(std::string_view adInfo) { TrackAdEvent("click", adInfo, std::nullopt, {}); }

void AdUtility::TrackAdFailedToDisplay(std::string_view adInfo) {
  TrackAdEvent("failedToPlay", adInfo, std::nullopt, {});
}

void AdUtility::TrackAdEvent(std::string_view type, std::string_view adUnitID,
                             const std::optional<std::string>& networkType, const NetworkData& /*networkData*/) {
  Analytics::AnalyticsStringMap parameters;
  parameters.Add("type", std::string(type));
  parameters.Add("ad_unit_id", std::string(adUnitID));
  parameters.Add("network_type", networkType.value_or(""));
  if (_extraParameters) {
    // Merged after the event's own parameters, so that TryAdd refuses a clash: an extra "type" is
    // dropped with a warning, an extra "level" is sent.
    for (const auto& [key, value] : *_extraParameters) {
      // The event's own parameters are never replaced by an extra one.
      if (!parameters.TryAdd(key, value))
        _logger.Warn("Extra analytics parameter '{0}' ignored: the event sets it.", key);
    }
  }
  // Without a provider the event is dropped silently.
  if (_provider) _provider->TrackEvent("ad_request", parameters);
}

// Replaces the whole set instead of merging into it; nullopt clears it.
void AdUtility::SetExtraAnalyticParameters(std::optional<Analytics::AnalyticsStringMap> parameters) {
  _extraParameters = std::move(parameters);
}

}  // namespace TovelGames::Framework::Services::Advertising
