/*
 * Carries a track request as an implementation event: the name, parameters and once-only flag sit
 * in typed fields, while the base gets the adapter id, the shared type text and a default
 * sys::Object.
 */
#pragma once
// Asks one back-end's adapter to track an event, optionally only once per install.

#include <string>
#include <utility>

#include "Source/Framework/Services/Analytics/AnalyticsImplementationEvent.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/Events/EventTypes.h"

namespace TovelGames::Framework::Services::Analytics {

// The request only transports its data; nothing here enforces the once-only flag. The accessors
// return references, so a receiver must keep the event alive while using them.
class TrackEventRequest final : public AnalyticsImplementationEvent {
 public:
  TrackEventRequest(std::string implementationId, std::string analyticsEventName, AnalyticsStringMap parameters,
                    bool onlyOnce)
      : AnalyticsImplementationEvent(std::move(implementationId), std::string(EventTypes::TrackEvent), sys::Object()),
        eventName_(std::move(analyticsEventName)),
        parameters_(std::move(parameters)),
        onlyOnce_(onlyOnce) {}

  const std::string& EventName() const { return eventName_; }
  const AnalyticsStringMap& Parameters() const { return parameters_; }
  bool OnlyOnce() const { return onlyOnce_; }

 private:
  std::string eventName_;
  AnalyticsStringMap parameters_;
  bool onlyOnce_;
};

}  // namespace TovelGames::Framework::Services::Analytics
