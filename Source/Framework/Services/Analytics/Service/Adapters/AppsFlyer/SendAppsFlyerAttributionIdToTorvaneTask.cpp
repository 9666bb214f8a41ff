/*
 * Each Run is one attempt: it asks for a retry until both the device id and the analytics service
 * are there, then publishes two events in the same pass and sets a flag that lets later tasks
 * finish at once.
 */
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/SendAppsFlyerAttributionIdToTorvaneTask.h"

#include <memory>

#include "Engine/Attribution/AppsFlyerPlatform.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace TovelGames::Framework::Services::Analytics {

// Static, so tasks pushed by different adapters share it.
std::atomic<bool> SendAppsFlyerAttributionIdToTorvaneTask::_sentOnceToken{false};

Core::FrameControlledTaskExecutionState SendAppsFlyerAttributionIdToTorvaneTask::Run() {
  using State = Core::FrameControlledTaskExecutionState;
  if (_sentOnceToken) {
    logger().Debug("Attribution ID has already sent.");
    return State::Done;
  }
  const std::string id = stavo::AppsFlyerPlatform::Shared().GetAppsFlyerId();
  // An empty id means not known yet. Both retry exits lie before the first publish, so a retry
  // does not repeat an event.
  if (id.empty()) return State::Retry;
  if (!Core::ServiceLocator::Instance().HasService<IAnalyticsService>()) return State::Retry;
  const auto analytics = Core::ServiceLocator::Instance().GetService<IAnalyticsService>();
  logger().Debug("Sending appsflyer_id_mapping");
  AnalyticsStringMap parameters;
  parameters.Set("appsflyer_id", id);
  analytics->PublishEvent(std::make_shared<TrackEventRequest>("AppsFlyer", "appsflyer_id_mapping", parameters, true));
  logger().Debug("Sending Attribution ID");
  analytics->PublishEvent(std::make_shared<TrackingProviderAttributionEvent>("AppsFlyer", id));
  // Set after both publishes, so an exception from either leaves the hand-over open for another
  // run.
  _sentOnceToken = true;
  return State::Done;
}

}  // namespace TovelGames::Framework::Services::Analytics
