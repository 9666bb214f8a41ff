#pragma once
// The framework's local notifications: one adapter over the platform's notification center, chosen by
// Initialization, which the caller runs once before anything else.

#include <memory>

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Notifications/INotificationAdapter.h"

namespace TovelGames::Framework::Services::Notifications {

class INotificationService : public virtual Core::IService {
 public:
  virtual bool IsInitialized() const = 0;
  virtual bool IsAskedPermission() const = 0;
  virtual INotificationAdapter::ReceivedEvent& OnLocalNotificationReceived() = 0;
  // No adapter means the platform's own.
  virtual void Initialization(std::shared_ptr<INotificationAdapter> adapter = nullptr) = 0;
  virtual void AskPermission(INotificationAdapter::Completer completer) = 0;
  virtual void Schedule(const INotificationBuilder& builder) = 0;
  virtual void CancelAllNotification() = 0;
  virtual void CancelAllSchedule() = 0;
  virtual std::unique_ptr<INotificationBuilder> GetLastRespondedNotification() = 0;
};

}  // namespace TovelGames::Framework::Services::Notifications
