#pragma once
// Reminds a lapsed player one day and seven days after the app was last sent to the background: the
// reminders are scheduled whenever the app leaves the foreground and removed whenever it returns.
// Main thread only.

#include <string_view>
#include <vector>

#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Notifications/INotificationService.h"

namespace Plovix::Shell {

class NotificationProvider final : public TovelGames::Framework::Core::AbstractService, public INotificationProvider {
 public:
  static constexpr std::string_view NOTIFICATIONS_TOGGLE = "notifications_enabled";

  NotificationProvider() = default;

  bool IsEnabled() const override { return isEnabled_; }
  void SetIsEnabled(bool enabled) override;
  void SendNotification(std::int32_t id, std::string title, std::string message, sys::DateTime fireTime) override;

  void Init() override;
  void RegisterNotificationService() override;

  void Start() override;
  void Destroy() override;
  std::vector<TovelGames::Framework::Core::ServiceDependencySlot*> DependencySlots() override {
    return {&notificationService_};
  }

 private:
  void OnPause(bool paused);
  void ScheduleReminders();
  void CancelAll();

  TovelGames::Framework::Core::ServiceDependency<TovelGames::Framework::Services::Notifications::INotificationService>
      notificationService_;
  bool isEnabled_ = true;
  TovelGames::Framework::Core::SceneAttachment::PauseListener pauseListener_;
};

}  // namespace Plovix::Shell
