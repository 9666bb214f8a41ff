#pragma once
// The notification adapter over the engine's mobile-notification package. Whether the player granted
// the permission is stored in the persistence service ("PERMISSION_DENIED_AND_DO_NOT_ASK_AGAIN", set
// on a grant); a denial is asked again next time. One permission request runs at a time; callers
// arriving meanwhile wait in a queue. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Notifications/INotificationAdapter.h"

namespace TovelGames::Framework::Services::Notifications {

class MobileNotificationAdapter final : public INotificationAdapter {
 public:
  static constexpr std::string_view PERMISSION_DENIED_AND_DO_NOT_ASK_AGAIN = "PERMISSION_DENIED_AND_DO_NOT_ASK_AGAIN";
  // Alert, Badge and Sound.
  static constexpr std::int32_t DefaultPresentationOptions = 7;

  MobileNotificationAdapter();
  ~MobileNotificationAdapter() override;
  MobileNotificationAdapter(const MobileNotificationAdapter&) = delete;
  MobileNotificationAdapter& operator=(const MobileNotificationAdapter&) = delete;

  std::string ChannelId = "notification_channel_1";
  std::string ChannelName = "Notification Channel";
  std::string ChannelDescription = "Notification Channel Desc";

  bool IsInitialized() const override { return isInitialized_; }
  bool IsAskedPermission() const override { return IsAndroidDeniedAndDoNotAskAgain(); }
  ReceivedEvent& OnLocalNotificationReceived() override { return received_; }
  void Initialization() override { Initialization(DefaultPresentationOptions); }
  void Initialization(std::int32_t presentationOptions);
  void Initialization(std::string channelId, std::string channelName, std::string channelDescription,
                      std::int32_t presentationOptions);
  void AskPermission(Completer completer) override;
  void Schedule(const INotificationBuilder& builder) override;
  void CancelAllNotification() override;
  void CancelAllSchedule() override;
  std::unique_ptr<INotificationBuilder> GetLastRespondedNotification() override;

  bool IsAndroidDeniedAndDoNotAskAgain() const;
  void SetIsPermissionDeniedAndDoNotAskAgain(bool value);
  // Stops listening to the platform.
  void Dispose();

 private:
  stavo::Routine RequestPermission(Completer completer);
  // What sending needs of a builder, taken when it is scheduled.
  struct Outgoing;
  void Send(const Outgoing& outgoing);
  Core::Logging::Logger& logger() const;

  bool isProcessInAskPermission_ = false;
  std::deque<Completer> completers_;
  bool isInitialized_ = false;
  ReceivedEvent received_;
  std::optional<sys::SubscriptionId> platformSubscription_;
  // Expires with the adapter, so that a permission request still running then touches nothing.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace TovelGames::Framework::Services::Notifications
