/*
 * Answers the analytics calls by writing one debug line each and sending nothing. Start is the
 * only one here that changes state, by marking the adapter ready.
 */
#include "Source/Framework/Services/Analytics/Adapters/MockAnalyticsAdapter.h"

#include <string>

namespace TovelGames::Framework::Services::Analytics {

sys::Object MockAnalyticsAdapter::CreateServerRevenueEvent(std::int32_t amount,
                                                           const std::optional<AnalyticsStringMap>&) {
  logger().Debug("Creating Server Revenue Event: " + std::to_string(amount));
  // An empty object tells the caller that there is no event record.
  return sys::Object();
}

void MockAnalyticsAdapter::TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>&) {
  // The amount is logged as received, in hundredths, so 499 stands for 4.99. The parameters are
  // left out.
  logger().Debug("Tracking Revenue: " + std::to_string(amount));
}

void MockAnalyticsAdapter::TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>&) {
  logger().Debug("Tracking Event: " + std::string(eventName));
}

// The producer is dropped without being called, so the matching removal has nothing to undo.
void MockAnalyticsAdapter::AddConfigFromContext(std::string_view key, ConfigProducer) {
  logger().Debug("Adding config from context: " + std::string(key));
}

void MockAnalyticsAdapter::RemoveConfigFromContext(std::string_view key) {
  logger().Debug("Removing config from context: " + std::string(key));
}

void MockAnalyticsAdapter::Start() {
  // IsReady, which is final in the base, answers from this flag.
  _isReady = true;
  logger().Debug("Mock Analytics starting");
}

void MockAnalyticsAdapter::Destroy() { logger().Debug("Mock Analytics destroying"); }

void MockAnalyticsAdapter::DestroyAnalyticsData() { logger().Debug("Destroy Analytics Data called..."); }

void MockAnalyticsAdapter::Enable(bool isEnabled) {
  logger().Debug(std::string("Enable called with parameter: ") + (isEnabled ? "True" : "False"));
}

}  // namespace TovelGames::Framework::Services::Analytics
