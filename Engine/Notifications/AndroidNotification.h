#pragma once
// The platform's records of a local notification, of the notification channel settings and of a
// notification as the platform reports it back.

#include <cstdint>
#include <string>

#include "Base/DateTime.h"

namespace stavo {

struct AndroidNotification {
  std::string Title;
  std::string Text;
  bool ShowInForeground = true;
  sys::DateTime FireTime;
  std::string SmallIcon;
  std::string LargeIcon;
  std::string SortKey;
  bool ShouldAutoCancel = false;
  std::string IntentData;
};

// Presentation options: Alert 1, Badge 2, Sound 4, Vibrate 8.
struct NotificationCenterSettings {
  std::int32_t PresentationOptions = 0;
  std::string AndroidChannelId;
  std::string AndroidChannelName;
  std::string AndroidChannelDescription;
};

struct AndroidNotificationIntentData {
  std::int32_t Id = 0;
  std::string Channel;
  AndroidNotification Notification;
};

}  // namespace stavo
