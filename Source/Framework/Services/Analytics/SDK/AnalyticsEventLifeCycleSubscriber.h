#pragma once
// How the analytics SDK hears pause and quit: an ordered framework subscriber told before every other
// one (order -2147483648). Pause ends the SDK's session, resume opens one, quit terminates the SDK.

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "Source/Framework/Core/AppLifeCycle/SortedEventSubscriber.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class TAnalytics;

class AnalyticsEventLifeCycleSubscriber {
 public:
  static constexpr std::int32_t Order = std::numeric_limits<std::int32_t>::min();
  static constexpr std::string_view Name = "AnalyticsEventLifeCycleSubscriber";

  // sys::ArgumentNullException naming "analytics" for none. The SDK outlives its subscriber.
  explicit AnalyticsEventLifeCycleSubscriber(TAnalytics* analytics);
  AnalyticsEventLifeCycleSubscriber(const AnalyticsEventLifeCycleSubscriber&) = delete;
  AnalyticsEventLifeCycleSubscriber& operator=(const AnalyticsEventLifeCycleSubscriber&) = delete;
  ~AnalyticsEventLifeCycleSubscriber();

  // With the application life-cycle manager.
  void Register();
  void Unregister();
  const std::shared_ptr<Core::InternalEventSubscriber>& Subscriber() const { return subscriber_; }

 private:
  std::shared_ptr<Core::InternalEventSubscriber> subscriber_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
