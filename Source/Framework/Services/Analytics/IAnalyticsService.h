#pragma once
// The application's single analytics entry point: named events with text parameters, revenue and
// implementation events, fanned out to one adapter per analytics back-end.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Analytics/AnalyticsImplementationEvent.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Services::Analytics {

class IAnalyticsAdapter;

class IAnalyticsService : public virtual Core::IService {
 public:
  using ImplementationEventHandler = std::function<void(const std::shared_ptr<const AnalyticsImplementationEvent>& ev)>;
  using SessionHandler = std::function<void()>;

  // Callback lists may be changed from any thread.
  virtual sys::SubscriptionId AddImplementationEventDelegate(ImplementationEventHandler handler) = 0;
  virtual bool RemoveImplementationEventDelegate(sys::SubscriptionId id) = 0;
  virtual sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) = 0;
  virtual bool RemoveOnSessionEnding(sys::SubscriptionId id) = 0;
  virtual sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) = 0;
  virtual bool RemoveOnSessionEnded(sys::SubscriptionId id) = 0;
  virtual sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) = 0;
  virtual bool RemoveOnSessionCreated(sys::SubscriptionId id) = 0;

  virtual Core::Infra::Environment Environment() const = 0;
  virtual bool IsReady() const = 0;

  // Amounts are in hundredths of the currency unit; absent parameters mean nothing to add.
  // The back-end's event record, or none.
  virtual sys::Object CreateServerRevenueEvent(std::string_view implementation, std::int32_t amount,
                                               const std::optional<AnalyticsStringMap>& parameters) = 0;
  virtual void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) = 0;
  virtual void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) = 0;
  virtual void PublishEvent(const std::shared_ptr<const AnalyticsImplementationEvent>& ev) = 0;
  virtual void DestroyAnalyticsData() = 0;
  virtual std::optional<AnalyticsObjectMap> GetTrackingProviderConversionPayload(std::string_view implementationId) = 0;
  virtual std::optional<AnalyticsObjectMap> GetTrackingProviderAppOpenAttributionPayload(
      std::string_view implementationId) = 0;
  // None when no adapter has the id.
  virtual std::shared_ptr<IAnalyticsAdapter> GetImplementationById(std::string_view id) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics
