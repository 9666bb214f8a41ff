#pragma once
// The process-wide source of the application's life-cycle events: pause and resume, focus gained and
// lost, quit, and changes of internet availability, as they come from the platform broadcaster through
// an adapter. Each is passed on as the manager's own events and to the ordered subscribers, in
// ascending order (equal orders in registration order).
//
// The manager installs its handlers on first use from the main thread, and again when that engine has
// ended and another one runs. Notifications and subscriber registration happen on the main thread;
// handlers of the events may be added and removed from any thread.

#include <memory>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/AppLifeCycle/IAppLifeCycleAdapter.h"
#include "Source/Framework/Core/AppLifeCycle/LifeCycleEventArgs.h"
#include "Source/Framework/Core/AppLifeCycle/SortedEventSubscriber.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

class AppLifeCycleManager {
 public:
  using Event = sys::Event<LifeCycleEventSender>;

  // The process-wide manager.
  static AppLifeCycleManager& Instance();

  AppLifeCycleManager() = default;
  AppLifeCycleManager(const AppLifeCycleManager&) = delete;
  AppLifeCycleManager& operator=(const AppLifeCycleManager&) = delete;
  // Takes its handlers off the broadcaster.
  ~AppLifeCycleManager();

  // Creates the adapter and installs the handlers, unless they are installed already.
  void Initialize();
  // Removes the handlers (stopping the availability check) and empties the subscriber list; only an
  // explicit Initialize installs them again.
  void Dispose();

  // Keeps one entry per subscriber object. Throws sys::ArgumentNullException for none.
  void RegisterSortedEventSubscriber(std::shared_ptr<SortedEventSubscriber> subscriber);
  void UnregisterSortedEventSubscriber(const std::shared_ptr<SortedEventSubscriber>& subscriber);

  // The manager raises these with no sender.
  sys::Event<LifeCycleEventSender, const PauseStateChangeEventArgs&>& OnPauseStateChanged();
  Event& OnPause();
  Event& OnResume();
  sys::Event<LifeCycleEventSender, const FocusStateChangeEventArgs&>& OnFocusStateChanged();
  Event& OnGainFocus();
  Event& OnLooseFocus();
  Event& OnQuit();
  sys::Event<LifeCycleEventSender, const InternetAvailabilityChangeEventArgs&>& OnInternetAvailabilityChange();

 private:
  static Logging::Logger& logger();
  // Off the main thread, or without a running engine, nothing happens.
  void EnsureInitialized();
  void ReleaseAdapter();

  void BroadcastPause();
  void BroadcastResume();
  void BroadcastGainFocus();
  void BroadcastLooseFocus();
  void BroadcastQuit();
  void BroadcastInternetAvailability(bool isOnline);
  // Over a sorted copy of the list: a subscriber added or removed meanwhile counts from the next
  // notification. A subscriber's exception is logged and the next one is still notified.
  template <class Notify>
  void NotifySubscribers(Notify&& notify);

  std::unique_ptr<IAppLifeCycleAdapter> adapter_;
  std::vector<std::shared_ptr<SortedEventSubscriber>> sortedEventSubscriberList_;
  bool used_ = false;

  sys::Event<LifeCycleEventSender, const PauseStateChangeEventArgs&> onPauseStateChanged_;
  Event onPause_;
  Event onResume_;
  sys::Event<LifeCycleEventSender, const FocusStateChangeEventArgs&> onFocusStateChanged_;
  Event onGainFocus_;
  Event onLooseFocus_;
  Event onQuit_;
  sys::Event<LifeCycleEventSender, const InternetAvailabilityChangeEventArgs&> onInternetAvailabilityChange_;
};

}  // namespace TovelGames::Framework::Core
