/*
 * Wraps the attribution provider's reports as implementation events, each stamped with the id of
 * the implementation it came from and a type text from EventTypes. The id report has a class of
 * its own, while the two payload reports share one template and differ only in type text.
 */
#pragma once
// What the attribution provider reports: its own device id, and the payloads of its install-conversion
// and app-open attribution callbacks.

#include <string>
#include <string_view>
#include <utility>

#include "Source/Framework/Services/Analytics/AnalyticsImplementationEvent.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/Events/EventTypes.h"

namespace TovelGames::Framework::Services::Analytics {

class TrackingProviderAttributionEvent final : public AnalyticsImplementationEvent {
 public:
  TrackingProviderAttributionEvent(std::string implementationId, std::string advertisingId)
      : AnalyticsImplementationEvent(std::move(implementationId), std::string(EventTypes::TrackingProviderAttribution),
                                     sys::Object()),
        advertisingId_(std::move(advertisingId)) {}

  const std::string& AdvertisingId() const { return advertisingId_; }

 private:
  std::string advertisingId_;
};

// A payload event of one of the two payload types.
template <const std::string_view& EventType>
class TrackingProviderPayloadEvent final : public AnalyticsImplementationEvent {
 public:
  // The template argument refers to one of the EventTypes constants, and its text is copied into
  // the base. Because each constant is a distinct object, the two aliases are unrelated types that
  // a cast can tell apart.
  TrackingProviderPayloadEvent(std::string implementationId, AnalyticsObjectMap payload)
      : AnalyticsImplementationEvent(std::move(implementationId), std::string(EventType), sys::Object()),
        payload_(std::move(payload)) {}

  const AnalyticsObjectMap& Payload() const { return payload_; }

 private:
  AnalyticsObjectMap payload_;
};

using TrackingProviderConversionEvent = TrackingProviderPayloadEvent<EventTypes::TrackingProviderConversion>;
using TrackingProviderAppOpenAttributionEvent =
    TrackingProviderPayloadEvent<EventTypes::TrackingProviderAppOpenAttribution>;

}  // namespace TovelGames::Framework::Services::Analytics
