#pragma once
// Touch-ups the synchronous legacy buffer makes to a queued event's payload.

#include <string>

#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class EventUtils {
 public:
  // p["t"] = the event's t as decimal text (replacing an entry); nothing without a payload.
  static void AddEventCreateClientTimestampToPayload(Event& ev);
  // p["o"] = isSdkOnline; nothing without a payload.
  static void AddOnlineStatusToPayload(Event& ev, const std::string& isSdkOnline);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
