#pragma once
// One analytics back-end behind the analytics service. The service drives it through SetService →
// Awake → Start → (IsReady) → OnServiceReady → … → Destroy.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Base/Object.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/IAnalyticsContextConfig.h"

namespace TovelGames::Framework::Services::Analytics {

class IAnalyticsService;

class IAnalyticsAdapter {
 public:
  using SessionHandler = std::function<void()>;
  // Produces a payload extra's text each time an event is built.
  using ConfigProducer = IAnalyticsContextConfig::ValueFunction;

  virtual ~IAnalyticsAdapter() = default;

  virtual sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) = 0;
  virtual bool RemoveOnSessionEnding(sys::SubscriptionId id) = 0;
  virtual sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) = 0;
  virtual bool RemoveOnSessionEnded(sys::SubscriptionId id) = 0;
  virtual sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) = 0;
  virtual bool RemoveOnSessionCreated(sys::SubscriptionId id) = 0;

  // The owning service, which outlives its adapters.
  virtual void SetService(IAnalyticsService* newService) = 0;
  virtual IAnalyticsService* GetService() const = 0;

  // Amounts are in hundredths of the currency unit. The back-end's event record, or none.
  virtual sys::Object CreateServerRevenueEvent(std::int32_t amount,
                                               const std::optional<AnalyticsStringMap>& parameters) = 0;
  virtual void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) = 0;
  virtual void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) = 0;
  virtual void AddConfigFromContext(std::string_view key, ConfigProducer data) = 0;
  virtual void RemoveConfigFromContext(std::string_view key) = 0;

  virtual void Start() = 0;
  virtual void Awake() = 0;
  virtual void Destroy() = 0;
  virtual bool IsReady() const = 0;
  virtual std::string GetImplementationId() const = 0;
  virtual void DestroyAnalyticsData() = 0;
  virtual bool IsFullyiOS14Compliant() const = 0;
  virtual void Enable(bool isEnabled) = 0;
  virtual void OnServiceReady() = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics
