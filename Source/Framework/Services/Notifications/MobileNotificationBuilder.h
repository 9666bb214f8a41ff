/*
 * Collects a notification's fields through chained setters and offers them to an adapter through
 * the INotificationBuilder getters and Build. The getters return what was set, while Build
 * combines fire time and delay. The string and extension getters return references into the
 * builder, which must outlive them.
 */
#pragma once
// Describes one local notification with fluent setters.

#include "Source/Framework/Services/Notifications/INotificationBuilder.h"

namespace TovelGames::Framework::Services::Notifications {

class MobileNotificationBuilder final : public INotificationBuilder {
 public:
  MobileNotificationBuilder& SetIdentifier(std::string identifier);
  MobileNotificationBuilder& SetId(std::int32_t id);
  MobileNotificationBuilder& SetTitle(std::string title);
  MobileNotificationBuilder& SetText(std::string text);
  MobileNotificationBuilder& SetCategory(std::string category);
  MobileNotificationBuilder& SetFireTime(sys::DateTime fireTime);
  MobileNotificationBuilder& SetDelay(sys::TimeSpan delay);
  MobileNotificationBuilder& SetShowInForeground(bool showInForeground);
  MobileNotificationBuilder& SetAndroidNotificationExtension(AndroidNotificationExtension extension);
  MobileNotificationBuilder& SetIOSNotificationExtension(IOSNotificationExtension extension);

  const std::string& Identifier() const override { return identifier_; }
  std::int32_t Id() const override { return id_; }
  const std::string& Title() const override { return title_; }
  const std::string& Text() const override { return text_; }
  const std::string& Category() const override { return category_; }
  sys::TimeSpan Delay() const override { return delay_; }
  sys::DateTime FireTime() const override { return fireTime_; }
  bool ShowInForeground() const override { return showInForeground_; }
  const std::optional<AndroidNotificationExtension>& GetAndroidNotificationExtension() const override {
    return android_;
  }
  const std::optional<IOSNotificationExtension>& GetIOSNotificationExtension() const override { return ios_; }

  // Without an Android extension the record has no icons or sort key and does not cancel itself.
  stavo::AndroidNotification Build() const override;

 private:
  std::string identifier_;
  // An explicit id, not a request for a free one: builders left at the default all carry 0, and -1
  // has to be set by hand.
  std::int32_t id_ = 0;
  std::string title_;
  std::string text_;
  std::string category_;
  sys::TimeSpan delay_;
  // Kept without the delay, so FireTime answers the original date even when the built record fires
  // later.
  sys::DateTime fireTime_;
  bool showInForeground_ = true;
  // Empty until its setter runs, which is how Build tells that there are no Android settings.
  std::optional<AndroidNotificationExtension> android_;
  // Build does not read this.
  std::optional<IOSNotificationExtension> ios_;
};

}  // namespace TovelGames::Framework::Services::Notifications
