/*
 * Checks how the notification provider schedules, removes and withholds the two return reminders
 * as the app is paused, resumed and shut down. The fixture sets the wall clock, loads the services
 * with a stored high score and on/off choice, and then drives the app through injected pauses. The
 * results are read back from the process-wide notification center, so that center is reset around
 * each test. Load must run before a test pauses the app or calls the provider.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Notifications/AndroidNotificationCenter.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Notifications/NotificationProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/HiScore/HSProvider.h"
#include "Source/Framework/Services/Notifications/NotificationService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using TovelGames::Framework::Services::HiScore::HSProvider;
using TovelGames::Framework::Services::HiScore::IHighScore;
using TovelGames::Framework::Services::Notifications::INotificationService;
using TovelGames::Framework::Services::Notifications::NotificationService;
using TovelGames::Framework::Services::Persistence::IPersistencyService;
using stavo::AndroidNotificationCenter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// With the two-hour offset below, the device's local time is 22:15 on 2 April while UTC is 20:15.
const sys::DateTime kNow(2026, 4, 2, 20, 15, 0, 0, sys::DateTimeKind::Utc);
const sys::TimeSpan kLocalOffset = sys::TimeSpan::FromSeconds(2 * 3600);

// Ids come back in the order the center holds them, so the ElementsAre checks below also pin the
// scheduling order.
std::vector<std::int32_t> ScheduledIds() {
  std::vector<std::int32_t> ids;
  for (const auto& scheduled : AndroidNotificationCenter::Shared().Scheduled()) ids.push_back(scheduled.Id);
  return ids;
}

// The provider loaded after the notification service, as the game's batch loads them, with a stored
// high score of 1234.
class NotificationProviderTest : public stavo::testing::EngineTest {
 protected:
  // The center outlives a single test, so reminders left from before are dropped before the clock
  // is set.
  NotificationProviderTest() {
    AndroidNotificationCenter::Shared().Reset();
    Host().SetWallClock(kNow, kLocalOffset);
  }
  ~NotificationProviderTest() override {
    // The services go first: shutting the provider down schedules reminders 1 and 7 again, and the
    // reset after it keeps them out of the next test.
    ServiceLocator::Instance().Destroy();
    AndroidNotificationCenter::Shared().Reset();
  }

  // Loads in two batches, because the stored score and the stored choice must be in place before
  // the provider and the score service that read them are loaded.
  void Load(bool storedEnabled = true) {
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(persistence_));
    persistence_->SetLong(HSProvider::HIGH_SCORE_DB_KEY, 1234);
    persistence_->SetBool("notifications_enabled", storedEnabled);
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<IHighScore>(std::make_shared<HSProvider>())
                                                .Add<INotificationService>(std::make_shared<NotificationService>())
                                                .Add<INotificationProvider>(provider_));
    // Init comes before the registration, and the frame after both completes the start-up that the
    // tests build on.
    provider_->Init();
    provider_->RegisterNotificationService();
    Host().Step();
  }
  void Pause(bool paused) {
    // The injected change reaches the provider with the step that follows.
    Host().InjectPause(paused);
    Host().Step();
  }

  std::shared_ptr<IPersistencyService> persistence_ =
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<NotificationProvider> provider_ = std::make_shared<NotificationProvider>();
};

TEST_F(NotificationProviderTest, LeavingTheAppSchedulesBothRemindersAndReturningRemovesThem) {
  Load();
  EXPECT_EQ(AndroidNotificationCenter::Shared().PermissionRequests(), 1);
  Pause(true);
  // The ids equal the number of days until each reminder, which also makes index 0 the one-day and
  // index 1 the seven-day reminder.
  ASSERT_THAT(ScheduledIds(), ElementsAre(1, 7));
  const auto& day1 = AndroidNotificationCenter::Shared().Scheduled()[0];
  const auto& day7 = AndroidNotificationCenter::Shared().Scheduled()[1];
  EXPECT_EQ(day1.Notification.Title, "Plovix!");
  EXPECT_EQ(day1.Notification.Text, "Plovix is waiting for you!");
  // The number at the end is the high score that Load stored.
  EXPECT_EQ(day7.Notification.Text, "Try to beat your score! 1234");
  // Fire times are in local time: from 22:15 on 2 April the reminders fall at 22:15 on 3 April and
  // 22:15 on 9 April.
  const sys::DateTime localNow = sys::DateTime::Now();
  EXPECT_EQ(day1.Notification.FireTime, localNow + sys::TimeSpan::FromDays(1));
  EXPECT_EQ(day7.Notification.FireTime, localNow + sys::TimeSpan::FromDays(7));
  EXPECT_EQ(day7.Notification.SmallIcon, "ic_stat_plovixicon");
  EXPECT_EQ(day7.Notification.LargeIcon, "ic_launcher");
  EXPECT_EQ(day7.Notification.SortKey, "7");
  EXPECT_EQ(day7.Notification.IntentData, "7");
  EXPECT_TRUE(day7.Notification.ShouldAutoCancel);

  Pause(false);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationProviderTest, SwitchingRemindersOffKeepsThePendingOnesUntilTheNextReturn) {
  Load();
  Pause(true);
  provider_->SetIsEnabled(false);
  // The fallback is true, so a false result can only come from a value that was really stored.
  EXPECT_FALSE(persistence_->GetBool("notifications_enabled", true));
  EXPECT_THAT(ScheduledIds(), ElementsAre(1, 7));
  // Returning removes the pending pair, and the pause after it schedules nothing because reminders
  // are now off.
  Pause(false);
  Pause(true);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  // A direct request is dropped too while reminders are off, not just the pair scheduled on
  // leaving.
  provider_->SendNotification(100, "Plovix!", "Your reward ends soon", kNow);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationProviderTest, TheStoredChoiceHoldsFromTheStart) {
  Load(false);
  // The choice was stored as false before the provider loaded, so no call to SetIsEnabled is
  // needed.
  EXPECT_FALSE(provider_->IsEnabled());
  Pause(true);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(NotificationProviderTest, StartUpClearsOldRemindersAndShutDownSchedulesThemAgain) {
  // Planted before the provider loads, under the same id as the one-day reminder, to stand for one
  // left by an earlier run.
  AndroidNotificationCenter::Shared().SendNotificationWithExplicitID({}, "old", 1);
  Load();
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  // Shutting down counts as leaving the app, so both reminders are scheduled without any pause.
  ServiceLocator::Instance().Destroy();
  EXPECT_THAT(ScheduledIds(), ElementsAre(1, 7));
  Pause(true);  // no longer listening
  EXPECT_THAT(ScheduledIds(), ElementsAre(1, 7));
}

}  // namespace
}  // namespace Plovix::Shell
