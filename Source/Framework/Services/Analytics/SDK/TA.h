#pragma once
// The analytics SDK's static entry point: one TAnalytics, made by Init from a valid configuration.
// Calls before Init are refused with an Info line; DestroyAnalyticsData, the session reads and the
// session-event subscriptions need an initialised SDK.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/SDK/TAnalytics.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class TA {
 public:
  // Main thread.
  static void Init(std::shared_ptr<TAConfig> config);
  // Application id, user id and version must be there and not empty.
  static bool IsValidConfig(const TAConfig& config);
  // Forgets the instance and the attribution-id field (the process's end; tests).
  static void Release();

  static const std::shared_ptr<TAConfig>& Config();
  static bool IsInitialized();

  static void TrackEvent(std::string eventType, std::optional<AnalyticsStringMap> parameters);
  static void TrackRevenue(std::int32_t amount, std::optional<AnalyticsStringMap> parameters);
  static std::optional<Event> CreateServerRevenueEvent(std::int32_t amount,
                                                       const std::optional<AnalyticsStringMap>& parameters);
  // Missing ids come from the configuration; the vendor id always does.
  static void TrackAttribution(std::string attributionId, std::optional<std::string> idfa,
                               std::optional<std::string> userId, std::optional<std::string> idfv);
  static void ProcessNewIDFA(const std::string& idfa);
  static bool HasPendingEvents();
  static void DestroyAnalyticsData();
  static std::int64_t GetSessionIndex();
  static std::int64_t GetSessionTime();

  static sys::SubscriptionId AddOnSessionEnding(std::function<void()> handler);
  static bool RemoveOnSessionEnding(sys::SubscriptionId id);
  static sys::SubscriptionId AddOnSessionEnded(std::function<void()> handler);
  static bool RemoveOnSessionEnded(sys::SubscriptionId id);
  static sys::SubscriptionId AddOnSessionCreated(std::function<void()> handler);
  static bool RemoveOnSessionCreated(sys::SubscriptionId id);

 private:
  static std::shared_ptr<TAnalytics> Instance();
  // The instance, or none after logging that the SDK is not initialised.
  static std::shared_ptr<TAnalytics> Initialized();
  // Throws sys::InvalidOperationException before Init.
  static TAnalytics& Required();
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
