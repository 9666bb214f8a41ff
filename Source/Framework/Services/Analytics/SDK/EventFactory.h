#pragma once
// Builds the SDK's events: time, ids, type name, session, details by type, payload with additions.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/Analytics/SDK/Enums/EventType.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/Session.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class EventFactory {
 public:
  // `session` is an open session; `payload` may be none (install and login events have none);
  // `eventName` counts only for Event, `amount` only for the revenue types. sys::ArgumentException when
  // the payload already holds "o" or "t"; sys::NotImplementedException for a type outside the five.
  static Event CreateEvent(const Session& session, Enums::EventType type, std::optional<EventMap> payload,
                           const std::optional<std::string>& eventName, std::int32_t amount, const TAConfig& config);

  // "i", "l", "c", "r", "s"; sys::NotImplementedException "Event type not implemented." otherwise.
  static std::string GetEventTypeName(Enums::EventType type);
  static EventMap GetSessionDetails(const Session& session);
  // Empty for a type outside the five.
  static EventMap GetEventDetails(Enums::EventType type, const std::optional<std::string>& eventName,
                                  std::int32_t amount, const TAConfig& config);
  // The configuration's additions (a key the caller set keeps the caller's value, with a warning),
  // then "o" and "t". Nothing without a payload.
  static void AddPayloadAdditions(const TAConfig& config, std::optional<EventMap>& payload, std::int64_t timestamp);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
