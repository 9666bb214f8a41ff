#pragma once

#include "Engine/Notifications/AndroidNotification.h"

namespace TovelGames::Framework::Services::Notifications {

// A notification that arrived while the app runs, as the platform reported it.
struct NotificationEventArgs {
  stavo::AndroidNotificationIntentData Notification;
};

}  // namespace TovelGames::Framework::Services::Notifications
