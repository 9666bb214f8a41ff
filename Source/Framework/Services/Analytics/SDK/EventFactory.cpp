/*
 * Assembles an event from a session, the configuration and the caller's arguments. CreateEvent
 * reads the clock once for t, fills in ids, type letter, session and details, and completes the
 * payload last with that same timestamp. GetEventTypeName and GetEventDetails switch on the same
 * type, but for an unknown value the first throws and the second returns an empty map; as the name
 * is looked up first, CreateEvent throws before it builds any details.
 */
#include "Source/Framework/Services/Analytics/SDK/EventFactory.h"

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/AnalyticsUtils.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using Enums::EventType;

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<EventFactory>(); }

}  // namespace

Event EventFactory::CreateEvent(const Session& session, EventType type, std::optional<EventMap> payload,
                                const std::optional<std::string>& eventName, std::int32_t amount,
                                const TAConfig& config) {
  Event ev;
  ev.t = AnalyticsUtils::GetTime();
  ev.u = config.UserUniqueId;
  ev.a = config.ApplicationId;
  ev.e = GetEventTypeName(type);
  ev.s = GetSessionDetails(session);
  ev.d = GetEventDetails(type, eventName, amount, config);
  // Has to come before the move into ev.p. The payload is a by-value parameter, so the additions
  // do not show in a map the caller kept.
  AddPayloadAdditions(config, payload, ev.t);
  ev.p = std::move(payload);
  return ev;
}

std::string EventFactory::GetEventTypeName(EventType type) {
  switch (type) {
    case EventType::Install: return "i";
    case EventType::Login: return "l";
    case EventType::Event: return "c";
    case EventType::Revenue: return "r";
    case EventType::ServerRevenue: return "s";
  }
  throw sys::NotImplementedException("Event type not implemented.");
}

EventMap EventFactory::GetSessionDetails(const Session& session) {
  EventMap details;
  details.Set("i", std::to_string(session.GetIndex()));
  // Time elapsed since the session began, from a clock reading of its own: start 1000 and time
  // 1045 give "45".
  details.Set("st", std::to_string(AnalyticsUtils::GetTime() - session.GetStart()));
  return details;
}

EventMap EventFactory::GetEventDetails(EventType type, const std::optional<std::string>& eventName, std::int32_t amount,
                                       const TAConfig& config) {
  EventMap details;
  switch (type) {
    case EventType::Install:
      details.Set("idfa_gaid", config.IDFA);
      details.Set("idfv", config.IDFV);
      details.Set("device", TAConfig::Device());
      details.Set("os", TAConfig::OS());
      details.Set("app_version", config.ApplicationVersion);
      details.Set("tz", TAConfig::Timezone());
      break;
    case EventType::Login:
      details.Set("app_version", config.ApplicationVersion);
      details.Set("sdk_version", std::string(TAConfig::InternalSDKVersion));
      break;
    case EventType::Event:
      details.Set("ev", eventName);
      details.Set("app_version", config.ApplicationVersion);
      break;
    // Both revenue types carry the same details; only the type letter, "r" or "s", tells them
    // apart.
    case EventType::Revenue:
    case EventType::ServerRevenue:
      details.Set("amount", std::to_string(amount));
      details.Set("app_version", config.ApplicationVersion);
      break;
  }
  return details;
}

void EventFactory::AddPayloadAdditions(const TAConfig& config, std::optional<EventMap>& payload,
                                       std::int64_t timestamp) {
  if (!payload) return;
  for (const auto& [key, producer] : config.PayloadAdditions) {
    if (payload->Contains(key)) {
      logger().Warn("Key collusion on key: " + key + ". Ignoring payload addition, continue with parameter provided.");
      continue;
    }
    // An addition with an empty producer is still written, with a null value.
    payload->Add(key, producer ? producer() : std::nullopt);
  }
  // Added without a check, so a configured addition that uses one of these two keys makes Add
  // throw, just as a caller's entry does.
  payload->Add(std::string(TAConfig::AnalyticsEventPayloadKeyEventCreateIsClientOnline), config.IsSDKOnline());
  payload->Add(std::string(TAConfig::AnalyticsEventPayloadKeyEventCreateTimestamp), std::to_string(timestamp));
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
