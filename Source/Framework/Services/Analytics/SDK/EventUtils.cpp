/*
 * Overwrites, in an event's payload, the two entries EventFactory adds at creation. Set is used
 * because the keys are normally present already, and Add would throw on them.
 */
#include "Source/Framework/Services/Analytics/SDK/EventUtils.h"

#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

void EventUtils::AddEventCreateClientTimestampToPayload(Event& ev) {
  if (ev.p) ev.p->Set(std::string(TAConfig::AnalyticsEventPayloadKeyEventCreateTimestamp), std::to_string(ev.t));
}

void EventUtils::AddOnlineStatusToPayload(Event& ev, const std::string& isSdkOnline) {
  if (ev.p) ev.p->Set(std::string(TAConfig::AnalyticsEventPayloadKeyEventCreateIsClientOnline), isSdkOnline);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
