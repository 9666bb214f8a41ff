#pragma once
// The framework's local-notification service. Before Initialization it has no adapter: reads answer
// false or none, the other calls are logged and dropped.

#include <memory>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Notifications/INotificationService.h"
#include "Source/Framework/Services/Notifications/NotificationServiceInternal.h"

namespace TovelGames::Framework::Services::Notifications {

class NotificationService final : public Core::AbstractService, public INotificationService {
 public:
  NotificationService() = default;

  bool IsInitialized() const override;
  bool IsAskedPermission() const override;
  // Subscriptions made before Initialization wait on the service and reach the adapter's event then.
  INotificationAdapter::ReceivedEvent& OnLocalNotificationReceived() override { return received_; }
  void Initialization(std::shared_ptr<INotificationAdapter> adapter = nullptr) override;
  void AskPermission(INotificationAdapter::Completer completer) override;
  void Schedule(const INotificationBuilder& builder) override;
  void CancelAllNotification() override;
  void CancelAllSchedule() override;
  std::unique_ptr<INotificationBuilder> GetLastRespondedNotification() override;

 private:
  // The adapter, or none (logged) before Initialization.
  INotificationAdapter* Adapter(const char* operation) const;

  std::unique_ptr<NotificationServiceInternal> _notificationServiceInternal;
  INotificationAdapter::ReceivedEvent received_;
  sys::SubscriptionId relay_ = 0;
};

}  // namespace TovelGames::Framework::Services::Notifications
