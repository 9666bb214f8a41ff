/*
 * Passes calls to the current adapter and relays its received event to the service's own, so
 * subscribers stay on the service when the adapter is replaced. Operations go through Adapter,
 * which logs and returns null before Initialization; the two state checks test the pointer
 * themselves and so log nothing.
 */
#include "Source/Framework/Services/Notifications/NotificationService.h"

#include <string>
#include <utility>

namespace TovelGames::Framework::Services::Notifications {

bool NotificationService::IsInitialized() const {
  return _notificationServiceInternal && _notificationServiceInternal->Adapter().IsInitialized();
}

bool NotificationService::IsAskedPermission() const {
  return _notificationServiceInternal && _notificationServiceInternal->Adapter().IsAskedPermission();
}

void NotificationService::Initialization(std::shared_ptr<INotificationAdapter> adapter) {
  // A repeated Initialization first detaches from the old adapter, which the caller may still hold
  // and which would go on raising into this service. Passing the same adapter again then leaves
  // one relay, not two.
  if (_notificationServiceInternal) {
    _notificationServiceInternal->Adapter().OnLocalNotificationReceived().Unsubscribe(relay_);
  }
  _notificationServiceInternal = std::make_unique<NotificationServiceInternal>(std::move(adapter));
  INotificationAdapter& current = _notificationServiceInternal->Adapter();
  // Subscribed before the adapter starts, so a notification raised while it initializes is relayed
  // too.
  relay_ = current.OnLocalNotificationReceived().Subscribe([this](const NotificationEventArgs& args) {
    received_.Raise(args);
  });
  current.Initialization();
}

void NotificationService::AskPermission(INotificationAdapter::Completer completer) {
  if (INotificationAdapter* adapter = Adapter("AskPermission")) adapter->AskPermission(std::move(completer));
}

void NotificationService::Schedule(const INotificationBuilder& builder) {
  if (INotificationAdapter* adapter = Adapter("Schedule")) adapter->Schedule(builder);
}

void NotificationService::CancelAllNotification() {
  if (INotificationAdapter* adapter = Adapter("CancelAllNotification")) adapter->CancelAllNotification();
}

void NotificationService::CancelAllSchedule() {
  if (INotificationAdapter* adapter = Adapter("CancelAllSchedule")) adapter->CancelAllSchedule();
}

std::unique_ptr<INotificationBuilder> NotificationService::GetLastRespondedNotification() {
  INotificationAdapter* adapter = Adapter("GetLastRespondedNotification");
  return adapter ? adapter->GetLastRespondedNotification() : nullptr;
}

INotificationAdapter* NotificationService::Adapter(const char* operation) const {
  if (_notificationServiceInternal) return &_notificationServiceInternal->Adapter();
  logger().Warn(std::string(operation) + " called before Initialization; ignored.");
  return nullptr;
}

}  // namespace TovelGames::Framework::Services::Notifications
