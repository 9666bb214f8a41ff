/*
 * Sets the contract through which the service drives a provider: register events, send them by key
 * and listen for a signal. Keys are plain text and values are boxed, so each provider decides what
 * a value means for its platform.
 */
#pragma once
// One platform's attribution signal behind the install-attribution service.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Base/Object.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionRecords.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

class IAttributionProvider {
 public:
  using SignalSentHandler =
      std::function<void(const IAttributionProvider& sender, const TRVNAppAttributionProviderData& data)>;

  virtual ~IAttributionProvider() = default;
  virtual sys::SubscriptionId AddOnAttributionProviderSignalSent(SignalSentHandler handler) = 0;
  virtual bool RemoveOnAttributionProviderSignalSent(sys::SubscriptionId id) = 0;
  // In the SKAdNetwork provider this registers the events that Start relies on, so it comes before
  // Start.
  virtual void Awake() = 0;
  virtual void Start() = 0;
  virtual void Destroy() = 0;
  virtual std::string GetProviderId() const = 0;
  virtual void RegisterAttributionProviderEvent(std::string_view eventKey, const sys::Object& eventValue) = 0;
  // The SKAdNetwork provider returns false for an unregistered key, an inactive provider or a
  // value that is no rise.
  virtual bool SendAttributionProviderEvent(std::string_view eventKey,
                                            const std::optional<AnalyticsObjectMap>& parameters) = 0;
  virtual void SendRevenueEvent(std::int32_t amount, std::string_view isoCurrencyCode,
                                const std::optional<AnalyticsObjectMap>& parameters) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
