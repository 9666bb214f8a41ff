/*
 * Stores what the setters are given and turns it into a platform record in Build. The setters
 * return the builder itself so that calls chain, and nothing is combined until Build, so their
 * order does not matter. Build changes nothing in the builder and can be repeated.
 */
#include "Source/Framework/Services/Notifications/MobileNotificationBuilder.h"

#include <utility>

namespace TovelGames::Framework::Services::Notifications {

MobileNotificationBuilder& MobileNotificationBuilder::SetIdentifier(std::string identifier) {
  identifier_ = std::move(identifier);
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetId(std::int32_t id) {
  id_ = id;
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetTitle(std::string title) {
  title_ = std::move(title);
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetText(std::string text) {
  text_ = std::move(text);
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetCategory(std::string category) {
  category_ = std::move(category);
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetFireTime(sys::DateTime fireTime) {
  fireTime_ = fireTime;
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetDelay(sys::TimeSpan delay) {
  delay_ = delay;
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetShowInForeground(bool showInForeground) {
  showInForeground_ = showInForeground;
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetAndroidNotificationExtension(
    AndroidNotificationExtension extension) {
  android_ = std::move(extension);
  return *this;
}

MobileNotificationBuilder& MobileNotificationBuilder::SetIOSNotificationExtension(IOSNotificationExtension extension) {
  ios_ = std::move(extension);
  return *this;
}

// Id and category are not written to the record; the adapter reads the id from the builder and
// passes it beside the record.
stavo::AndroidNotification MobileNotificationBuilder::Build() const {
  stavo::AndroidNotification notification;
  notification.Title = title_;
  notification.Text = text_;
  notification.ShowInForeground = showInForeground_;
  // A fire time of 18:00:00 with a delay of 90 seconds gives 18:01:30.
  notification.FireTime = fireTime_ + delay_;
  // A tapped notification goes away, with or without an Android extension: the extension's default.
  notification.ShouldAutoCancel = AndroidNotificationExtension().AutoCancel;
  // Without an extension the icons and sort key keep the record's own defaults. With one, its
  // AutoCancel replaces the value set above, so this block has to come second.
  if (android_) {
    notification.SmallIcon = android_->SmallIcon;
    notification.LargeIcon = android_->LargeIcon;
    notification.SortKey = android_->SortKey;
    notification.ShouldAutoCancel = android_->AutoCancel;
  }
  // Travels with the notification and comes back as the identifier when a tap opens the app.
  notification.IntentData = identifier_;
  return notification;
}

}  // namespace TovelGames::Framework::Services::Notifications
