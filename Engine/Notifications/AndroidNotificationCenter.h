#pragma once
// The engine's mobile-notification package as the platform's notification center. On Linux nothing
// reaches a desktop: the center keeps what it was asked to schedule and show, answers permission
// requests as scripted (granted unless told otherwise), and tests deliver notifications through it.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Event.h"
#include "Engine/Notifications/AndroidNotification.h"
#include "Engine/Notifications/PermissionRequest.h"

namespace stavo {

class AndroidNotificationCenter {
 public:
  // The process's center.
  static AndroidNotificationCenter& Shared();

  bool Initialize(const NotificationCenterSettings& settings);
  // The id the center chose.
  std::int32_t SendNotification(const AndroidNotification& notification, const std::string& channelId);
  void SendNotificationWithExplicitID(const AndroidNotification& notification, const std::string& channelId,
                                      std::int32_t id);
  void CancelAllScheduledNotifications() { scheduled_.clear(); }
  void CancelAllDisplayedNotifications() { displayed_.clear(); }
  // The notification whose tap opened the app, if one did.
  std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() const { return lastIntent_; }
  std::shared_ptr<PermissionRequest> RequestPermission();
  // Raised for a notification that arrives while the app runs.
  sys::Event<const AndroidNotificationIntentData&>& OnNotificationReceived() { return received_; }

  // What the center holds, and the scripting of its answers.
  const std::optional<NotificationCenterSettings>& Settings() const { return settings_; }
  const std::vector<AndroidNotificationIntentData>& Scheduled() const { return scheduled_; }
  const std::vector<AndroidNotificationIntentData>& Displayed() const { return displayed_; }
  int PermissionRequests() const { return permissionRequests_; }
  // RequestPending keeps later requests waiting until AnswerPendingRequests.
  void SetPermissionAnswer(PermissionStatus answer) { permissionAnswer_ = answer; }
  void AnswerPendingRequests(PermissionStatus answer);
  // Shows it and tells the subscribers, as a notification arriving in the foreground.
  void Deliver(const AndroidNotificationIntentData& notification);
  void SetLastNotificationIntent(std::optional<AndroidNotificationIntentData> intent) {
    lastIntent_ = std::move(intent);
  }
  // Back to a fresh center; subscribers stay.
  void Reset();

 private:
  AndroidNotificationCenter() = default;

  std::optional<NotificationCenterSettings> settings_;
  std::vector<AndroidNotificationIntentData> scheduled_;
  std::vector<AndroidNotificationIntentData> displayed_;
  std::optional<AndroidNotificationIntentData> lastIntent_;
  std::vector<std::shared_ptr<PermissionRequest>> pending_;
  PermissionStatus permissionAnswer_ = PermissionStatus::Granted;
  int permissionRequests_ = 0;
  std::int32_t nextId_ = 1;
  sys::Event<const AndroidNotificationIntentData&> received_;
};

}  // namespace stavo
