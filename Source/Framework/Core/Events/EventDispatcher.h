#pragma once
// A process-wide table of listeners by event type. A dispatch reaches the type's listeners on the
// dispatching thread, the latest registration first.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Events/EventDispatchAction.h"

namespace TovelGames::Framework::Core {

class EventDispatcher {
 public:
  // The listener's reference (a version-4 UUID); none, registering nothing, for an empty type or no callback.
  static std::optional<std::string> AddEventListener(std::string_view eventType, EventDispatchAction dispatchCallbackAction,
                                                     bool dispatchOnce = false);
  // Each removes the first matching registration of the type.
  static void RemoveEventListener(std::string_view eventType, std::string_view listenerRef);
  static void RemoveEventListener(std::string_view eventType, const EventDispatchAction& dispatchCallbackAction);
  // Reaches the listeners registered when the dispatch begins; a once-listener hears one dispatch only.
  static void DispatchEvent(std::string_view eventType, const EventPayload& eventPayload);
  static int EventListenerCountByType(std::string_view eventType);
  static void Reset();
};

}  // namespace TovelGames::Framework::Core
