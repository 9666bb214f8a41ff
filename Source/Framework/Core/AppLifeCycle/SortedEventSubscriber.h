#pragma once
// An ordered life-cycle subscriber with events of its own: a notification raises this subscriber's
// events only, with the subscriber as sender. Orders below zero are kept for the framework's own
// InternalEventSubscriber.

#include <cstdint>
#include <string>
#include <utility>

#include "Base/Event.h"
#include "Source/Framework/Core/AppLifeCycle/ISortedEventSubscriber.h"
#include "Source/Framework/Core/AppLifeCycle/LifeCycleEventArgs.h"

namespace TovelGames::Framework::Core {

class SortedEventSubscriber : public ISortedEventSubscriber {
 public:
  // Throws sys::ArgumentException "Below zero order reserved for frameworks." for a negative order.
  SortedEventSubscriber(std::int32_t order, std::string name);

  std::int32_t Order() const override { return order_; }
  const std::string& Name() const override { return name_; }

  Event& OnPause() override { return onPause_; }
  Event& OnResume() override { return onResume_; }
  Event& OnGainFocus() override { return onGainFocus_; }
  Event& OnLooseFocus() override { return onLooseFocus_; }
  Event& OnQuit() override { return onQuit_; }
  sys::Event<LifeCycleEventSender, const PauseStateChangeEventArgs&>& OnPauseStateChanged() {
    return onPauseStateChanged_;
  }
  sys::Event<LifeCycleEventSender, const FocusStateChangeEventArgs&>& OnFocusStateChanged() {
    return onFocusStateChanged_;
  }
  sys::Event<LifeCycleEventSender, const InternetAvailabilityChangeEventArgs&>& OnInternetAvailabilityChange() {
    return onInternetAvailabilityChange_;
  }

  // Called by AppLifeCycleManager.
  void NotifyPause();
  void NotifyResume();
  void NotifyGainFocus();
  void NotifyLooseFocus();
  void NotifyQuit();
  void NotifyInternetAvailabilityChange(bool isOnline);

 protected:
  // Any order, negative ones included.
  struct FrameworkOrder {};
  SortedEventSubscriber(FrameworkOrder, std::int32_t order, std::string name);

 private:
  const std::int32_t order_;
  const std::string name_;
  Event onPause_;
  Event onResume_;
  Event onGainFocus_;
  Event onLooseFocus_;
  Event onQuit_;
  sys::Event<LifeCycleEventSender, const PauseStateChangeEventArgs&> onPauseStateChanged_;
  sys::Event<LifeCycleEventSender, const FocusStateChangeEventArgs&> onFocusStateChanged_;
  sys::Event<LifeCycleEventSender, const InternetAvailabilityChangeEventArgs&> onInternetAvailabilityChange_;
};

// The framework's form of the subscriber: the only one that may take an order below zero.
class InternalEventSubscriber final : public SortedEventSubscriber {
 public:
  InternalEventSubscriber(std::int32_t order, std::string name)
      : SortedEventSubscriber(FrameworkOrder{}, order, std::move(name)) {}
};

}  // namespace TovelGames::Framework::Core
