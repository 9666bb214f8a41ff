#pragma once
// A local notification as the caller describes it, turned into the platform's record by Build.

#include <cstdint>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Engine/Notifications/AndroidNotification.h"
#include "Source/Framework/Services/Notifications/NotificationExtensions.h"

namespace TovelGames::Framework::Services::Notifications {

class INotificationBuilder {
 public:
  virtual ~INotificationBuilder() = default;

  virtual const std::string& Identifier() const = 0;
  // -1 lets the platform choose the id.
  virtual std::int32_t Id() const = 0;
  virtual const std::string& Title() const = 0;
  virtual const std::string& Text() const = 0;
  virtual const std::string& Category() const = 0;
  virtual sys::TimeSpan Delay() const = 0;
  virtual sys::DateTime FireTime() const = 0;
  virtual bool ShowInForeground() const = 0;
  virtual const std::optional<AndroidNotificationExtension>& GetAndroidNotificationExtension() const = 0;
  virtual const std::optional<IOSNotificationExtension>& GetIOSNotificationExtension() const = 0;
  virtual stavo::AndroidNotification Build() const = 0;
};

}  // namespace TovelGames::Framework::Services::Notifications
