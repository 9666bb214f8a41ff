#pragma once
// The platform-specific settings a notification builder carries.

#include <cstdint>
#include <string>

namespace TovelGames::Framework::Services::Notifications {

// Only the icons, the sort key and auto-cancel reach the platform; the rest is carried along.
struct AndroidNotificationExtension {
  std::string LargeIcon;
  std::string SmallIcon;
  std::string SortKey;
  bool AutoCancel = true;
  std::string GroupId;
  std::string GroupName;
  std::string ChannelId;
  std::string ChannelName;
  std::string ChannelDescription;
  std::string ChannelGroupName;
  std::int32_t Importance = 0;
};

// Not read on Android.
struct IOSNotificationExtension {
  std::string SubTitle;
  std::int32_t Badge = 0;
  bool Repeats = false;
  std::string ThreadIdentifier = "thread_1";
};

}  // namespace TovelGames::Framework::Services::Notifications
