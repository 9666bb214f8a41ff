#pragma once
// The game's reminders and the player's choice to receive them.

#include <cstdint>
#include <string>

#include "Base/DateTime.h"
#include "Source/Framework/Core/Services/IService.h"

namespace Plovix::Shell {

class INotificationProvider : public virtual TovelGames::Framework::Core::IService {
 public:
  virtual bool IsEnabled() const = 0;
  // Kept in the persistence service at once.
  virtual void SetIsEnabled(bool enabled) = 0;
  // Schedules one reminder at a local time, only while reminders are enabled.
  virtual void SendNotification(std::int32_t id, std::string title, std::string message, sys::DateTime fireTime) = 0;
  // Cancels every scheduled and every shown notification.
  virtual void Init() = 0;
  // Asks for the permission to post notifications.
  virtual void RegisterNotificationService() = 0;
};

}  // namespace Plovix::Shell
