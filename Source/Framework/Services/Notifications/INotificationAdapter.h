#pragma once
// Schedules, cancels and inspects local notifications through one platform's notification center.

#include <functional>
#include <memory>

#include "Base/Event.h"
#include "Source/Framework/Services/Notifications/INotificationBuilder.h"
#include "Source/Framework/Services/Notifications/NotificationEventArgs.h"

namespace TovelGames::Framework::Services::Notifications {

class INotificationAdapter {
 public:
  using Completer = std::function<void()>;
  using ReceivedEvent = sys::Event<const NotificationEventArgs&>;

  virtual ~INotificationAdapter() = default;

  virtual bool IsInitialized() const = 0;
  // The player has granted the permission to post notifications, as stored.
  virtual bool IsAskedPermission() const = 0;
  virtual ReceivedEvent& OnLocalNotificationReceived() = 0;
  virtual void Initialization() = 0;
  // The completer runs once the request has ended, whatever its answer; a missing one is allowed.
  virtual void AskPermission(Completer completer) = 0;
  // Asks for the permission first when it was not granted before.
  virtual void Schedule(const INotificationBuilder& builder) = 0;
  // Every notification of the app now shown.
  virtual void CancelAllNotification() = 0;
  // Every notification of the app scheduled and not yet shown.
  virtual void CancelAllSchedule() = 0;
  // The notification whose tap opened the app, or none.
  virtual std::unique_ptr<INotificationBuilder> GetLastRespondedNotification() = 0;
};

}  // namespace TovelGames::Framework::Services::Notifications
