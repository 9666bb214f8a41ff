/*
 * Sends local notifications through the shared AndroidNotificationCenter and raises arriving ones
 * on received_. Initialization registers the channel and starts listening; AskPermission drops
 * requests made before it. Schedule copies the builder into an Outgoing and sends it at once when
 * a grant is stored, or else hands the send to AskPermission as a completer. RequestPermission
 * waits for the answer, stores a grant and runs the waiting completers.
 */
#include "Source/Framework/Services/Notifications/MobileNotificationAdapter.h"

#include <memory>
#include <utility>

#include "Base/Format.h"
#include "Engine/Notifications/AndroidNotificationCenter.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Notifications/MobileNotificationBuilder.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Notifications {
namespace {

using stavo::AndroidNotificationCenter;

// The result is dereferenced at once, so a persistence service must be registered before the
// permission state is read or written.
Persistence::IPersistencyService& Persistency() {
  return *Core::ServiceLocator::Instance().GetService<Persistence::IPersistencyService>();
}

}  // namespace

// Holds copies because the send may run frames later, when the caller's builder may be gone.
struct MobileNotificationAdapter::Outgoing {
  stavo::AndroidNotification notification;
  std::int32_t id;
  std::string category;
  std::string title;
  std::string identifier;
  sys::DateTime fireTime;
};

MobileNotificationAdapter::MobileNotificationAdapter() = default;

MobileNotificationAdapter::~MobileNotificationAdapter() { Dispose(); }

void MobileNotificationAdapter::Initialization(std::int32_t presentationOptions) {
  Initialization(ChannelId, ChannelName, ChannelDescription, presentationOptions);
}

void MobileNotificationAdapter::Initialization(std::string channelId, std::string channelName,
                                               std::string channelDescription, std::int32_t presentationOptions) {
  // A repeated call changes neither channel nor options and adds no second subscription, which
  // would raise each notification twice.
  if (isInitialized_) {
    logger().Info("Adapter already initialized.");
    return;
  }
  ChannelId = std::move(channelId);
  ChannelName = std::move(channelName);
  ChannelDescription = std::move(channelDescription);
  AndroidNotificationCenter& center = AndroidNotificationCenter::Shared();
  center.Initialize({presentationOptions, ChannelId, ChannelName, ChannelDescription});
  // The handler keeps a raw this, so the id is stored for Dispose to unsubscribe before the
  // adapter goes away.
  platformSubscription_ = center.OnNotificationReceived().Subscribe([this](const auto& notification) {
    logger().Info("Notification received.");
    received_.Raise(NotificationEventArgs{notification});
  });
  logger().Info("Mobile notification settings up");
  isInitialized_ = true;
  logger().Info("Mobile notification initialized");
}

void MobileNotificationAdapter::AskPermission(Completer completer) {
  if (!isInitialized_) {
    logger().Error("Mobile notification is not initialized yet.");
    return;
  }
  const bool asked = IsAndroidDeniedAndDoNotAskAgain();
  logger().Info(sys::Format("Permission is asked before: {0}.", asked));
  if (asked) {
    if (completer) completer();
    return;
  }
  logger().Info(sys::Format("Ask permission is in process {0}.", isProcessInAskPermission_));
  if (isProcessInAskPermission_) {
    // A missing completer is not queued, so the drain loop can call its entries without a null
    // check.
    if (completer) {
      logger().Info("Ask permission is in process. Completer added to queue.");
      completers_.push_back(std::move(completer));
    }
    return;
  }
  logger().Info("Permission request started");
  // Set before the coroutine is attached, so that a request that ends early clears it last and it
  // cannot stay set.
  isProcessInAskPermission_ = true;
  Core::SceneAttachment::AttachCoroutine(RequestPermission(std::move(completer)));
}

stavo::Routine MobileNotificationAdapter::RequestPermission(Completer completer) {
  // This copy lives in the coroutine's own frame and stays readable after the adapter is
  // destroyed, which the member alive_ would not.
  const std::weak_ptr<const bool> alive = alive_;
  const std::shared_ptr<stavo::PermissionRequest> request = AndroidNotificationCenter::Shared().RequestPermission();
  if (request->Status() == stavo::PermissionStatus::RequestPending) {
    co_yield std::static_pointer_cast<stavo::CustomWait>(request);
    if (alive.expired()) co_return;
  }
  logger().Info("RequestPermission is done.");
  // Cleared before the completers run, so one that calls AskPermission again after a denial starts
  // a new request instead of joining the queue being drained.
  isProcessInAskPermission_ = false;
  if (request->Status() == stavo::PermissionStatus::Granted) SetIsPermissionDeniedAndDoNotAskAgain(true);
  if (!completers_.empty()) logger().Info("AllCompleter are dequeuing.");
  while (!completers_.empty()) {
    // Moved out and popped before the call, so a completer may change the queue. The caller that
    // started the request is not queued and comes last: if A starts it and B and C join, they run
    // as B, C, A.
    Completer next = std::move(completers_.front());
    completers_.pop_front();
    next();
  }
  if (completer) completer();
}

void MobileNotificationAdapter::Schedule(const INotificationBuilder& builder) {
  Outgoing outgoing{builder.Build(), builder.Id(), builder.Category(), builder.Title(), builder.Identifier(),
                    builder.FireTime()};
  if (!IsAndroidDeniedAndDoNotAskAgain()) {
    // The completer runs after a denial too, so the notification is still sent then.
    AskPermission([this, outgoing = std::move(outgoing)] { Send(outgoing); });
    return;
  }
  Send(outgoing);
}

void MobileNotificationAdapter::Send(const Outgoing& outgoing) {
  AndroidNotificationCenter& center = AndroidNotificationCenter::Shared();
  // Only -1 leaves the choice to the center; 0, a builder's default, is sent as an explicit id.
  if (outgoing.id == -1) {
    center.SendNotification(outgoing.notification, ChannelId);
    logger().Info("Android Notification is scheduled without builderId.");
  } else {
    center.SendNotificationWithExplicitID(outgoing.notification, ChannelId, outgoing.id);
    logger().Info(sys::Format("Android Notification is scheduled with builderId :{0}", outgoing.id));
  }
  // The record's FireTime includes the builder's delay and outgoing.fireTime does not: 18:00 with
  // a delay of five minutes logs 18:05, with 18:00 as the original date.
  logger().Info(sys::Format("Scheduled local notification[{0}, {1}] [{2}, {3}] at {4} Original date {5}",
                            outgoing.category, outgoing.title, outgoing.id, outgoing.identifier,
                            outgoing.notification.FireTime, outgoing.fireTime));
}

void MobileNotificationAdapter::CancelAllNotification() {
  AndroidNotificationCenter::Shared().CancelAllDisplayedNotifications();
  logger().Info("Cancel all local notification");
}

void MobileNotificationAdapter::CancelAllSchedule() {
  AndroidNotificationCenter::Shared().CancelAllScheduledNotifications();
  logger().Info("Cancel all local schedule notification");
}

std::unique_ptr<INotificationBuilder> MobileNotificationAdapter::GetLastRespondedNotification() {
  const auto intent = AndroidNotificationCenter::Shared().GetLastNotificationIntent();
  if (!intent) return nullptr;
  logger().Info("Getting last responded Notification for Android");
  // Only identifier, title and text are restored. IntentData holds the identifier because Build
  // put it there; the id stays 0 whatever the intent's own id.
  auto builder = std::make_unique<MobileNotificationBuilder>();
  builder->SetIdentifier(intent->Notification.IntentData)
      .SetTitle(intent->Notification.Title)
      .SetText(intent->Notification.Text);
  return builder;
}

bool MobileNotificationAdapter::IsAndroidDeniedAndDoNotAskAgain() const {
  return Persistency().GetBool(PERMISSION_DENIED_AND_DO_NOT_ASK_AGAIN, false);
}

void MobileNotificationAdapter::SetIsPermissionDeniedAndDoNotAskAgain(bool value) {
  Persistency().SetBool(PERMISSION_DENIED_AND_DO_NOT_ASK_AGAIN, value, true);
}

void MobileNotificationAdapter::Dispose() {
  // No id means not listening, so Dispose can run before Initialization and again from the
  // destructor.
  if (!platformSubscription_) return;
  AndroidNotificationCenter::Shared().OnNotificationReceived().Unsubscribe(*platformSubscription_);
  platformSubscription_.reset();
}

Core::Logging::Logger& MobileNotificationAdapter::logger() const {
  return Core::Logging::Logger::Factory::Create<MobileNotificationAdapter>();
}

}  // namespace TovelGames::Framework::Services::Notifications
