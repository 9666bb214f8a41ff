#pragma once

namespace TovelGames::Framework::Core {

class ISortedEventSubscriber;

// The sender of a life-cycle event: the ordered subscriber whose event it is, or none for the
// AppLifeCycleManager's own events.
using LifeCycleEventSender = const ISortedEventSubscriber*;

struct PauseStateChangeEventArgs {
  bool IsPaused;
};

struct FocusStateChangeEventArgs {
  bool IsFocussed;
};

struct InternetAvailabilityChangeEventArgs {
  bool IsOnline;
};

}  // namespace TovelGames::Framework::Core
