#pragma once
// Forwards the notification service's calls to its adapter.

#include <memory>

#include "Source/Framework/Services/Notifications/INotificationAdapter.h"

namespace TovelGames::Framework::Services::Notifications {

class NotificationServiceInternal {
 public:
  // No adapter means a new MobileNotificationAdapter.
  explicit NotificationServiceInternal(std::shared_ptr<INotificationAdapter> adapter);

  INotificationAdapter& Adapter() const { return *_adapter; }

 private:
  std::shared_ptr<INotificationAdapter> _adapter;
};

}  // namespace TovelGames::Framework::Services::Notifications
