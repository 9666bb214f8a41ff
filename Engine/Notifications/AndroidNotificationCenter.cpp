/*
 * Keeps notifications, settings and permission requests in memory in place of a platform service.
 * Sending fills scheduled_, while Deliver fills displayed_ and raises the event; neither list
 * feeds the other. Callers share the instance from Shared, so its state carries over until Reset.
 */
#include "Engine/Notifications/AndroidNotificationCenter.h"

#include <algorithm>

namespace stavo {

AndroidNotificationCenter& AndroidNotificationCenter::Shared() {
  static AndroidNotificationCenter center;
  return center;
}

bool AndroidNotificationCenter::Initialize(const NotificationCenterSettings& settings) {
  settings_ = settings;
  return true;
}

std::int32_t AndroidNotificationCenter::SendNotification(const AndroidNotification& notification,
                                                         const std::string& channelId) {
  const std::int32_t id = nextId_++;
  SendNotificationWithExplicitID(notification, channelId, id);
  return id;
}

void AndroidNotificationCenter::SendNotificationWithExplicitID(const AndroidNotification& notification,
                                                               const std::string& channelId, std::int32_t id) {
  // A notification sent again under its id replaces the scheduled one.
  std::erase_if(scheduled_, [id](const AndroidNotificationIntentData& scheduled) { return scheduled.Id == id; });
  scheduled_.push_back({id, channelId, notification});
}

std::shared_ptr<PermissionRequest> AndroidNotificationCenter::RequestPermission() {
  ++permissionRequests_;
  auto request = std::make_shared<PermissionRequest>(permissionAnswer_);
  // A request answered at once is not kept. A pending one is shared with the caller, so the later
  // Answer reaches the object the caller holds.
  if (permissionAnswer_ == PermissionStatus::RequestPending) pending_.push_back(request);
  return request;
}

void AndroidNotificationCenter::AnswerPendingRequests(PermissionStatus answer) {
  for (const auto& request : pending_) request->Answer(answer);
  // Cleared so that a later call does not answer them again. permissionAnswer_ is left as it is,
  // so new requests may wait too.
  pending_.clear();
}

void AndroidNotificationCenter::Deliver(const AndroidNotificationIntentData& notification) {
  displayed_.push_back(notification);
  // Stored first, so a subscriber already finds it in Displayed().
  received_.Raise(notification);
}

void AndroidNotificationCenter::Reset() {
  settings_.reset();
  scheduled_.clear();
  displayed_.clear();
  lastIntent_.reset();
  // Requests still pending are let go without an answer.
  pending_.clear();
  permissionAnswer_ = PermissionStatus::Granted;
  permissionRequests_ = 0;
  nextId_ = 1;
}

}  // namespace stavo
