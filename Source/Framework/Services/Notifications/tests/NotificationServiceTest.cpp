/*
 * Checks the builder, the service and the mobile adapter against the engine's shared
 * AndroidNotificationCenter. The permission tests set the center's answer, schedule or ask through
 * the service, step the host so that the permission coroutine can finish, and then read what the
 * center recorded. A send that waits for permission needs such a step, while one made after a
 * stored grant is immediate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Notifications/AndroidNotificationCenter.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Notifications/MobileNotificationAdapter.h"
#include "Source/Framework/Services/Notifications/MobileNotificationBuilder.h"
#include "Source/Framework/Services/Notifications/NotificationService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Notifications {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using stavo::AndroidNotificationCenter;
using stavo::PermissionStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const sys::DateTime kFire(2026, 3, 1, 18, 0, 0, 0, sys::DateTimeKind::Local);

// Uses the id as identifier and sort key too, so a test can follow one number through the record:
// 7 gives "7" in both.
MobileNotificationBuilder Reminder(std::int32_t id) {
  AndroidNotificationExtension android;
  android.LargeIcon = "ic_launcher";
  android.SmallIcon = "ic_stat_plovixicon";
  android.SortKey = std::to_string(id);
  MobileNotificationBuilder builder;
  builder.SetId(id).SetIdentifier(std::to_string(id)).SetTitle("Plovix!").SetText("Come back").SetFireTime(kFire);
  builder.SetAndroidNotificationExtension(android);
  return builder;
}

// Ids in the order the center lists them, which the tests compare with the order of sending.
std::vector<std::int32_t> ScheduledIds() {
  std::vector<std::int32_t> ids;
  for (const auto& scheduled : AndroidNotificationCenter::Shared().Scheduled()) ids.push_back(scheduled.Id);
  return ids;
}

// The service as the game loads it, initialised with the platform's adapter, over a fresh center.
class NotificationServiceTest : public stavo::testing::EngineTest {
 protected:
  // The center is shared, so it is reset before and after a test; otherwise scheduled ids and
  // request counts could carry over. Initialization is left to the tests, since some check the
  // state before it.
  NotificationServiceTest() {
    AndroidNotificationCenter::Shared().Reset();
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(
                                                    Persistence::Testing::NewPreferencesPersistence())
                                                .Add<INotificationService>(service_));
  }
  ~NotificationServiceTest() override {
    ServiceLocator::Instance().Destroy();
    AndroidNotificationCenter::Shared().Reset();
  }

  // Created by its member initializer, so it exists when the constructor body adds it to the
  // batch.
  std::shared_ptr<NotificationService> service_ = std::make_shared<NotificationService>();
};

TEST(MobileNotificationBuilderTest, DefaultsAndTheRecordItBuilds) {
  const MobileNotificationBuilder fresh;
  EXPECT_EQ(fresh.Id(), 0);
  EXPECT_EQ(fresh.Delay(), sys::TimeSpan());
  EXPECT_TRUE(fresh.ShowInForeground());
  EXPECT_FALSE(fresh.GetAndroidNotificationExtension());
  EXPECT_TRUE(AndroidNotificationExtension().AutoCancel);
  EXPECT_EQ(IOSNotificationExtension().ThreadIdentifier, "thread_1");

  MobileNotificationBuilder builder = Reminder(7);
  builder.SetDelay(sys::TimeSpan::FromSeconds(90)).SetShowInForeground(false).SetCategory("PlovixCategory");
  const stavo::AndroidNotification record = builder.Build();
  EXPECT_EQ(record.Title, "Plovix!");
  EXPECT_EQ(record.Text, "Come back");
  EXPECT_FALSE(record.ShowInForeground);
  // The 90 seconds are added to 18:00:00, so the record fires at 18:01:30.
  EXPECT_EQ(record.FireTime, kFire + sys::TimeSpan::FromSeconds(90));
  EXPECT_EQ(record.SmallIcon, "ic_stat_plovixicon");
  EXPECT_EQ(record.LargeIcon, "ic_launcher");
  EXPECT_EQ(record.SortKey, "7");
  EXPECT_TRUE(record.ShouldAutoCancel);
  EXPECT_EQ(record.IntentData, "7");

  AndroidNotificationExtension kept;
  kept.AutoCancel = false;
  // No extension and a default one both cancel on a tap; only an explicit false keeps the
  // notification.
  const std::pair<std::optional<AndroidNotificationExtension>, bool> autoCancels[] = {
      {std::nullopt, true}, {AndroidNotificationExtension(), true}, {kept, false}};
  for (const auto& [extension, autoCancel] : autoCancels) {
    MobileNotificationBuilder plain;
    plain.SetTitle("t");
    if (extension) plain.SetAndroidNotificationExtension(*extension);
    EXPECT_EQ(plain.Build().ShouldAutoCancel, autoCancel) << extension.has_value();
  }
}

TEST_F(NotificationServiceTest, InitialisingWithoutAnAdapterUsesThePlatformsDefaultChannel) {
  EXPECT_FALSE(service_->IsInitialized());
  service_->Initialization();
  EXPECT_TRUE(service_->IsInitialized());
  const auto& settings = AndroidNotificationCenter::Shared().Settings();
  // Stops the test when the settings are missing, since the lines below dereference them.
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->AndroidChannelId, "notification_channel_1");
  EXPECT_EQ(settings->AndroidChannelName, "Notification Channel");
  EXPECT_EQ(settings->PresentationOptions, 7);
}

TEST_F(NotificationServiceTest, ExplicitIdsPassThroughAndMinusOneLetsThePlatformChoose) {
  service_->Initialization();
  service_->Schedule(Reminder(0));  // asks first, granted at once: sent when the request ends
  Host().Step();
  // The first request stored the grant, so these two are sent inside Schedule and need no step.
  service_->Schedule(Reminder(7));
  service_->Schedule(Reminder(-1));
  // 0 and 7 are kept as given, while for -1 the center picked 1. Index 1 below is therefore the
  // reminder with id 7.
  EXPECT_THAT(ScheduledIds(), ElementsAre(0, 7, 1));
  EXPECT_EQ(AndroidNotificationCenter::Shared().Scheduled()[1].Channel, "notification_channel_1");

  service_->CancelAllSchedule();
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationServiceTest, ConcurrentPermissionRequestsShareOnePlatformRequest) {
  service_->Initialization();
  auto& center = AndroidNotificationCenter::Shared();
  // Keeps the request unanswered so that the calls below overlap.
  center.SetPermissionAnswer(PermissionStatus::RequestPending);
  std::vector<std::string> completed;
  // This call starts the request, and its completer stays with the coroutine. The second completer
  // is queued, and the null one adds nothing to the queue.
  service_->AskPermission([&] { completed.push_back("first"); });
  service_->AskPermission([&] { completed.push_back("second"); });
  service_->AskPermission(nullptr);
  Host().RunFrames(3);
  EXPECT_THAT(completed, IsEmpty());
  EXPECT_EQ(center.PermissionRequests(), 1);

  center.AnswerPendingRequests(PermissionStatus::Granted);
  Host().Step();
  // The queue is drained before the completer that started the request, so the first caller
  // finishes last.
  EXPECT_THAT(completed, ElementsAre("second", "first"));
  EXPECT_TRUE(service_->IsAskedPermission());
}

TEST_F(NotificationServiceTest, ADenialStillSendsAndTheNextScheduleAsksAgain) {
  service_->Initialization();
  auto& center = AndroidNotificationCenter::Shared();
  center.SetPermissionAnswer(PermissionStatus::Denied);
  // The send is itself the completer, which runs whatever the answer.
  service_->Schedule(Reminder(1));
  Host().Step();
  EXPECT_THAT(ScheduledIds(), ElementsAre(1));
  EXPECT_FALSE(service_->IsAskedPermission());
  service_->Schedule(Reminder(7));
  Host().Step();
  // The denial stored no grant, so id 7 had to ask again.
  EXPECT_EQ(center.PermissionRequests(), 2);

  center.SetPermissionAnswer(PermissionStatus::Granted);
  service_->Schedule(Reminder(8));
  Host().Step();
  service_->Schedule(Reminder(9));  // granted before: sent at once
  // Ids 1, 7 and 8 asked once each; 9 found the stored grant and added no request.
  EXPECT_EQ(center.PermissionRequests(), 3);
  EXPECT_THAT(ScheduledIds(), ElementsAre(1, 7, 8, 9));
}

TEST_F(NotificationServiceTest, TheNotificationThatOpenedTheAppAndOnesArrivingWhileItRuns) {
  service_->Initialization();
  EXPECT_EQ(service_->GetLastRespondedNotification(), nullptr);

  stavo::AndroidNotificationIntentData opened{7, "notification_channel_1", Reminder(7).Build()};
  AndroidNotificationCenter::Shared().SetLastNotificationIntent(opened);
  const auto responded = service_->GetLastRespondedNotification();
  ASSERT_NE(responded, nullptr);
  EXPECT_EQ(responded->Identifier(), "7");
  EXPECT_EQ(responded->Title(), "Plovix!");
  EXPECT_EQ(responded->Text(), "Come back");
  // The intent's id 7 is not restored: the new builder keeps its default 0, and 7 survives only as
  // the identifier.
  EXPECT_EQ(responded->Id(), 0);

  std::vector<std::int32_t> received;
  service_->OnLocalNotificationReceived().Subscribe([&](const NotificationEventArgs& args) {
    received.push_back(args.Notification.Id);
  });
  // Goes from the center to the adapter's event and through the service's relay to this
  // subscriber.
  AndroidNotificationCenter::Shared().Deliver(opened);
  EXPECT_THAT(received, ElementsAre(7));
  service_->CancelAllNotification();
  EXPECT_THAT(AndroidNotificationCenter::Shared().Displayed(), IsEmpty());
}

TEST_F(NotificationServiceTest, NothingIsAskedOrSentBeforeInitialisation) {
  // The service has no adapter yet, so the completer is dropped; running it would fail the test.
  service_->AskPermission([] { ADD_FAILURE() << "completed without an adapter"; });
  service_->Schedule(Reminder(1));
  EXPECT_EQ(service_->GetLastRespondedNotification(), nullptr);

  // An adapter used without the service refuses by its own isInitialized_ check, before a
  // coroutine is attached; the step below would let one run.
  auto adapter = std::make_shared<MobileNotificationAdapter>();
  adapter->AskPermission([] { ADD_FAILURE() << "completed before the adapter was initialised"; });
  Host().Step();
  EXPECT_EQ(AndroidNotificationCenter::Shared().PermissionRequests(), 0);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Notifications
