#pragma once
// Sends the "ad_request" analytics event when an ad is displayed, clicked or fails to display.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace TovelGames::Framework::Services::Advertising {

class AdUtility {
 public:
  using NetworkData = std::map<std::string, sys::Object>;

  explicit AdUtility(std::shared_ptr<Analytics::IAnalyticsService> provider);

  // adInfo: the ad-type label (AdsConsts::Analytics).
  void TrackAdImpression(std::string_view adInfo);
  void TrackAdClick(std::string_view adInfo);
  void TrackAdFailedToDisplay(std::string_view adInfo);
  // networkData is accepted and not sent.
  void TrackAdEvent(std::string_view type, std::string_view adUnitID, const std::optional<std::string>& networkType,
                    const NetworkData& networkData);
  // Added after the event's own parameters; none removes them.
  void SetExtraAnalyticParameters(std::optional<Analytics::AnalyticsStringMap> parameters);

 private:
  std::shared_ptr<Analytics::IAnalyticsService> _provider;
  std::optional<Analytics::AnalyticsStringMap> _extraParameters;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Advertising
