/*
 * Reads the player's stored choice at Start, then follows the scene's pause events: leaving the
 * foreground schedules two reminders and returning cancels them. SendNotification tests the
 * choice, so it holds for outside callers and for the reminders made here. Start must run before
 * Destroy, which removes the listener that Start added.
 */
#include "Game/Shell/Notifications/NotificationProvider.h"

#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"
#include "Source/Framework/Services/Notifications/MobileNotificationBuilder.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::SceneAttachment;
namespace Notifications = TovelGames::Framework::Services::Notifications;

constexpr const char* kTitle = "Plovix!";

}  // namespace

void NotificationProvider::SetIsEnabled(bool enabled) {
  // The member changes along with the stored value, so the next SendNotification follows the new
  // choice without reading the store.
  isEnabled_ = enabled;
  ServiceProvider::GetDB()->SetBool(NOTIFICATIONS_TOGGLE, enabled, true);
}

void NotificationProvider::SendNotification(std::int32_t id, std::string title, std::string message,
                                            sys::DateTime fireTime) {
  // Destroy schedules without looking at the setting, so this test is what keeps reminders from a
  // player who turned them off.
  if (!isEnabled_) return;
  Notifications::AndroidNotificationExtension android;
  android.LargeIcon = "ic_launcher";
  android.SmallIcon = "ic_stat_plovixicon";
  android.SortKey = std::to_string(id);
  android.AutoCancel = true;
  Notifications::MobileNotificationBuilder builder;
  builder.SetId(id)
      .SetIdentifier(std::to_string(id))
      .SetCategory(stavo::Application::productName() + "Category")
      .SetTitle(std::move(title))
      .SetText(std::move(message))
      .SetFireTime(fireTime)
      .SetAndroidNotificationExtension(std::move(android))
      .SetIOSNotificationExtension({});
  notificationService_->Schedule(builder);
}

void NotificationProvider::Init() { CancelAll(); }

void NotificationProvider::RegisterNotificationService() { notificationService_->AskPermission(nullptr); }

void NotificationProvider::Start() {
  isEnabled_ = ServiceProvider::GetDB()->GetBool(NOTIFICATIONS_TOGGLE, true);
  notificationService_->Initialization();
  // Kept in a member because Destroy needs the same listener to remove it.
  pauseListener_ = [this](bool paused) { OnPause(paused); };
  SceneAttachment::AddPauseListener(pauseListener_);
}

void NotificationProvider::Destroy() {
  SceneAttachment::RemovePauseListener(pauseListener_);
  // Cancelling comes first; in the other order it would remove the reminders just scheduled. They
  // are set here so that closing the app counts as leaving it.
  notificationService_->CancelAllNotification();
  notificationService_->CancelAllSchedule();
  ScheduleReminders();
}

void NotificationProvider::OnPause(bool paused) {
  // A pause with reminders turned off also takes the other branch and cancels.
  if (paused && isEnabled_) {
    ScheduleReminders();
  } else {
    CancelAll();
  }
}

void NotificationProvider::ScheduleReminders() {
  // The clock is read once for both reminders: leaving on 1 May at 18:00 gives 2 May and 8 May at
  // 18:00.
  const sys::DateTime now = sys::DateTime::Now();
  SendNotification(1, kTitle, "Plovix is waiting for you!", now + sys::TimeSpan::FromDays(1));
  // The score becomes part of the text now, so the reminder shows the value from the moment of
  // scheduling.
  const std::int64_t highScore = ServiceProvider::GetHighScore()->GetHighScore();
  SendNotification(7, kTitle, "Try to beat your score! " + std::to_string(highScore), now + sys::TimeSpan::FromDays(7));
}

void NotificationProvider::CancelAll() {
  notificationService_->CancelAllSchedule();
  notificationService_->CancelAllNotification();
}

}  // namespace Plovix::Shell
