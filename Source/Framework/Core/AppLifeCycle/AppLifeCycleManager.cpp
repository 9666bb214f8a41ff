#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleAdapterFactory.h"

namespace TovelGames::Framework::Core {

AppLifeCycleManager& AppLifeCycleManager::Instance() {
  // Never destroyed: its handlers may still be called while other statics go at exit.
  static auto* instance = new AppLifeCycleManager();
  return *instance;
}

AppLifeCycleManager::~AppLifeCycleManager() { ReleaseAdapter(); }

Logging::Logger& AppLifeCycleManager::logger() {
  static Logging::Logger& logger = Logging::Logger::Factory::Create<AppLifeCycleManager>();
  return logger;
}

void AppLifeCycleManager::EnsureInitialized() {
  if (!stavo::Engine::Exists() || !stavo::MainThread::IsCurrent()) return;
  if (!used_) {
    used_ = true;
    Initialize();
  } else if (adapter_ && !adapter_->IsAttached()) {
    // The engine the handlers were installed on has ended; this one gets them now.
    ReleaseAdapter();
    Initialize();
  }
}

void AppLifeCycleManager::Initialize() {
  used_ = true;
  if (adapter_) return;
  adapter_ = AppLifeCycleAdapterFactory::Create();
  adapter_->SetOnPauseHandler([this] { BroadcastPause(); });
  adapter_->SetOnResumeHandler([this] { BroadcastResume(); });
  adapter_->SetOnGainFocusHandler([this] { BroadcastGainFocus(); });
  adapter_->SetOnLooseFocusHandler([this] { BroadcastLooseFocus(); });
  adapter_->SetOnQuitHandler([this] { BroadcastQuit(); });
  adapter_->SetOnInternetAvailabilityHandler([this](bool online) { BroadcastInternetAvailability(online); });
}

void AppLifeCycleManager::ReleaseAdapter() {
  if (!adapter_) return;
  adapter_->SetOnPauseHandler({});
  adapter_->SetOnResumeHandler({});
  adapter_->SetOnGainFocusHandler({});
  adapter_->SetOnLooseFocusHandler({});
  adapter_->SetOnQuitHandler({});
  adapter_->SetOnInternetAvailabilityHandler({});
  adapter_->Dispose();
  adapter_.reset();
}

void AppLifeCycleManager::Dispose() {
  EnsureInitialized();
  used_ = true;
  ReleaseAdapter();
  sortedEventSubscriberList_.clear();
}

void AppLifeCycleManager::RegisterSortedEventSubscriber(std::shared_ptr<SortedEventSubscriber> subscriber) {
  if (!subscriber) throw sys::ArgumentNullException("The subscriber must not be none.");
  EnsureInitialized();
  logger().Debug("Registering a new sorted event subscriber: {0}", subscriber->Name());
  if (std::find(sortedEventSubscriberList_.begin(), sortedEventSubscriberList_.end(), subscriber) ==
      sortedEventSubscriberList_.end()) {
    sortedEventSubscriberList_.push_back(std::move(subscriber));
  }
}

void AppLifeCycleManager::UnregisterSortedEventSubscriber(const std::shared_ptr<SortedEventSubscriber>& subscriber) {
  if (!subscriber) return;
  EnsureInitialized();
  logger().Debug("Unregistering sorted event subscriber: {0}", subscriber->Name());
  std::erase(sortedEventSubscriberList_, subscriber);
}

sys::Event<LifeCycleEventSender, const PauseStateChangeEventArgs&>& AppLifeCycleManager::OnPauseStateChanged() {
  EnsureInitialized();
  return onPauseStateChanged_;
}

AppLifeCycleManager::Event& AppLifeCycleManager::OnPause() {
  EnsureInitialized();
  return onPause_;
}

AppLifeCycleManager::Event& AppLifeCycleManager::OnResume() {
  EnsureInitialized();
  return onResume_;
}

sys::Event<LifeCycleEventSender, const FocusStateChangeEventArgs&>& AppLifeCycleManager::OnFocusStateChanged() {
  EnsureInitialized();
  return onFocusStateChanged_;
}

AppLifeCycleManager::Event& AppLifeCycleManager::OnGainFocus() {
  EnsureInitialized();
  return onGainFocus_;
}

AppLifeCycleManager::Event& AppLifeCycleManager::OnLooseFocus() {
  EnsureInitialized();
  return onLooseFocus_;
}

AppLifeCycleManager::Event& AppLifeCycleManager::OnQuit() {
  EnsureInitialized();
  return onQuit_;
}

sys::Event<LifeCycleEventSender, const InternetAvailabilityChangeEventArgs&>&
AppLifeCycleManager::OnInternetAvailabilityChange() {
  EnsureInitialized();
  return onInternetAvailabilityChange_;
}

template <class Notify>
void AppLifeCycleManager::NotifySubscribers(Notify&& notify) {
  auto snapshot = sortedEventSubscriberList_;
  std::stable_sort(snapshot.begin(), snapshot.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  for (const auto& subscriber : snapshot) {
    try {
      std::invoke(notify, *subscriber);
    } catch (...) {
      logger().Error("Callback throws an exception during the execution", std::current_exception());
    }
  }
}

void AppLifeCycleManager::BroadcastPause() {
  logger().Debug("Pause Events received. Broadcasting...");
  onPause_.Raise(nullptr);
  onPauseStateChanged_.Raise(nullptr, {true});
  NotifySubscribers(&SortedEventSubscriber::NotifyPause);
}

void AppLifeCycleManager::BroadcastResume() {
  logger().Debug("Resume Events received. Broadcasting...");
  NotifySubscribers(&SortedEventSubscriber::NotifyResume);
  onResume_.Raise(nullptr);
  onPauseStateChanged_.Raise(nullptr, {false});
}

void AppLifeCycleManager::BroadcastGainFocus() {
  logger().Debug("Resume Gain Focus received. Broadcasting...");
  NotifySubscribers(&SortedEventSubscriber::NotifyGainFocus);
  onGainFocus_.Raise(nullptr);
  onFocusStateChanged_.Raise(nullptr, {true});
}

void AppLifeCycleManager::BroadcastLooseFocus() {
  logger().Debug("Resume Loose Focus received. Broadcasting...");
  NotifySubscribers(&SortedEventSubscriber::NotifyLooseFocus);
  onLooseFocus_.Raise(nullptr);
  onFocusStateChanged_.Raise(nullptr, {false});
}

void AppLifeCycleManager::BroadcastQuit() {
  logger().Debug("Quit Events received. Broadcasting...");
  onQuit_.Raise(nullptr);
  NotifySubscribers(&SortedEventSubscriber::NotifyQuit);
}

void AppLifeCycleManager::BroadcastInternetAvailability(bool isOnline) {
  logger().Debug("Internet Availability Events received. Broadcasting...");
  onInternetAvailabilityChange_.Raise(nullptr, {isOnline});
  NotifySubscribers([isOnline](SortedEventSubscriber& subscriber) { subscriber.NotifyInternetAvailabilityChange(isOnline); });
}

}  // namespace TovelGames::Framework::Core
