#pragma once
// The game's entries in the in-app debug console: each public action is one of its buttons.

#include <memory>

#include "Source/Framework/Services/Notifications/INotificationService.h"

namespace Plovix::Shell {

class SROptions {
 public:
  // Deletes every key of the engine's preferences, then quits.
  void ClearAllDataAndQuit();
  // Schedules six test notifications through a notification service of its own, so the player's
  // reminder setting does not apply to them.
  void NotificationTest();
  // Logs the notification the player last opened the app from.
  void LastRespondedNotificationTest();

 private:
  std::shared_ptr<TovelGames::Framework::Services::Notifications::INotificationService> testNotifications_;
};

}  // namespace Plovix::Shell
