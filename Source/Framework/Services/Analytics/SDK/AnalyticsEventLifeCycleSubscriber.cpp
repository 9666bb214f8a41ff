/*
 * Bridges the application's life cycle to the analytics SDK. The constructor wires the pause and
 * quit handlers, but the manager knows the subscriber only after Register. The destructor
 * unregisters it.
 */
#include "Source/Framework/Services/Analytics/SDK/AnalyticsEventLifeCycleSubscriber.h"

#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Services/Analytics/SDK/TAnalytics.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

AnalyticsEventLifeCycleSubscriber::AnalyticsEventLifeCycleSubscriber(TAnalytics* analytics) {
  // Checked before the handlers are wired, because they keep the raw pointer and use it without a
  // test of their own.
  if (!analytics) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'analytics')");
  subscriber_ = std::make_shared<Core::InternalEventSubscriber>(Order, std::string(Name));
  subscriber_->OnPauseStateChanged().Subscribe(
      [analytics](Core::LifeCycleEventSender, const Core::PauseStateChangeEventArgs& args) {
        analytics->OnApplicationPause(args.IsPaused);
      });
  subscriber_->OnQuit().Subscribe([analytics](Core::LifeCycleEventSender) { analytics->Terminate(); });
}

// Runs even after an explicit Unregister, so the manager can be asked twice. It keeps the handlers
// from being called through the manager once this object is gone.
AnalyticsEventLifeCycleSubscriber::~AnalyticsEventLifeCycleSubscriber() { Unregister(); }

void AnalyticsEventLifeCycleSubscriber::Register() {
  Core::AppLifeCycleManager::Instance().RegisterSortedEventSubscriber(subscriber_);
}

void AnalyticsEventLifeCycleSubscriber::Unregister() {
  Core::AppLifeCycleManager::Instance().UnregisterSortedEventSubscriber(subscriber_);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
