#pragma once
// One registration with the event dispatcher.

#include <string>

#include "Source/Framework/Core/Events/EventDispatchAction.h"

namespace TovelGames::Framework::Core {

struct EventListenerData {
  const std::string EventType;
  const EventDispatchAction DispatchCallback;
  const std::string ListenerRef;
  const bool DispatchOnce;
};

}  // namespace TovelGames::Framework::Core
