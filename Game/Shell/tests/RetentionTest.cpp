/*
 * Checks that day 1, 7 and 30 retention events are each sent once, when the player comes back
 * after a long enough absence. The tracker keeps the install date, the pause date and a mark per
 * sent day in persistence, so its state carries over from one launch to the next. Tests move the
 * wall clock between a pause and a resume and read the events from a recording adapter. The last
 * two run the scene behaviour, which drives a tracker from the app's start, pause, resume and
 * quit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Host/Engine.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Retention/RetentionBehaviour.h"
#include "Game/Shell/Retention/RetentionTracker.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Adapters/MockAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using TovelGames::Framework::Services::Analytics::AnalyticsStringMap;
using TovelGames::Framework::Services::Analytics::IAnalyticsAdapter;
using TovelGames::Framework::Services::Analytics::IAnalyticsService;
using TovelGames::Framework::Services::Analytics::MockAnalyticsAdapter;
using TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService;
using TovelGames::Framework::Services::Persistence::IPersistencyService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using ::testing::Return;

// Keeps the event names in sending order and checks that retention events carry no data.
class RecordingAdapter : public MockAnalyticsAdapter {
 public:
  void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) override {
    EXPECT_EQ(eventData, std::nullopt);
    sent.emplace_back(eventName);
  }
  std::vector<std::string> sent;
};

const sys::DateTime kInstall(2026, 1, 10, 9, 0, 0, 0, sys::DateTimeKind::Utc);

sys::TimeSpan Seconds(double seconds) { return sys::TimeSpan::FromSeconds(seconds); }
sys::TimeSpan Days(double days) { return sys::TimeSpan::FromDays(days); }

// The tracker over the engine's preferences, installed at kInstall on the wall clock.
class RetentionTest : public stavo::testing::EngineTest {
 protected:
  RetentionTest() {
    // The clock is set before any tracker exists, because the first tracker stores the current
    // time as the install date.
    Host().SetWallClock(kInstall);
    // Just persistence is loaded here; the behaviour's analytics service is left to the test that
    // needs it.
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(persistence_));
  }
  ~RetentionTest() override { ServiceLocator::Instance().Destroy(); }

  std::unique_ptr<RetentionTracker> NewTracker(bool withAdapter = true) {
    // Trackers made in one test share the persistence and the adapter, so a second one acts as the
    // next launch of the same installation.
    return std::make_unique<RetentionTracker>(persistence_, withAdapter ? adapter_ : nullptr);
  }
  // Away for `away` from now, then back.
  void AwayAndBack(RetentionTracker& tracker, sys::TimeSpan away) {
    // The pause stores the date before the clock moves, and the resume measures the absence from
    // it.
    tracker.OnPause();
    Host().AdvanceWallClock(away);
    tracker.OnResume();
  }
  // The fallback is false, so true means that a mark was really written.
  bool Marked(int day) { return persistence_->GetBool(RetentionTracker::GetPersistanceKeyForDay(day), false); }

  std::shared_ptr<IPersistencyService> persistence_ =
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<RecordingAdapter> adapter_ = std::make_shared<RecordingAdapter>();
};

TEST_F(RetentionTest, TheFirstLaunchStoresTheInstallDateAndSendsNothing) {
  auto tracker = NewTracker();
  // Already false, since the constructor has stored the install date by the time this is asked.
  EXPECT_FALSE(tracker->IsFirstLaunch());
  // The value is stored as JSON text, so the quotes belong to it, and the fraction has seven
  // digits.
  EXPECT_EQ(persistence_->GetString("install_date_key", std::nullopt), "\"2026-01-10T09:00:00.0000000Z\"");
  Host().AdvanceWallClock(Days(3));
  // Three days after the install day 1 is due, but without a pause date there is no absence to
  // measure and nothing is sent.
  tracker->OnResume();  // no pause date yet
  EXPECT_THAT(adapter_->sent, IsEmpty());

  // A later launch keeps the first date.
  NewTracker();
  // The clock now stands at 13 January, so an overwritten date would show.
  EXPECT_EQ(persistence_->GetString("install_date_key", std::nullopt), "\"2026-01-10T09:00:00.0000000Z\"");
}

TEST_F(RetentionTest, AShortAbsenceChecksNothingButConsumesThePauseDate) {
  auto tracker = NewTracker();
  // Day 1 is due from here on, so only the length of the absence decides what is sent.
  Host().AdvanceWallClock(Days(2));
  // One second short of the limit: nothing is sent, but the pause date is removed, so this absence
  // cannot be counted again at a later resume.
  AwayAndBack(*tracker, Seconds(299));
  EXPECT_THAT(adapter_->sent, IsEmpty());
  EXPECT_FALSE(persistence_->HasKey("pause_date_key"));
  // 300 seconds is enough, so the limit itself counts as a long absence.
  AwayAndBack(*tracker, Seconds(300));
  EXPECT_THAT(adapter_->sent, ElementsAre("Day_1_Retention"));
}

TEST_F(RetentionTest, EachDayIsSentOnceInDayOrder) {
  auto tracker = NewTracker();
  Host().AdvanceWallClock(Days(1));
  AwayAndBack(*tracker, Seconds(600));
  // Long enough again, but the mark for day 1 holds the event back.
  AwayAndBack(*tracker, Seconds(600));
  EXPECT_THAT(adapter_->sent, ElementsAre("Day_1_Retention"));
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(7));

  // Quit, and start again eight days after the install: day 7 follows.
  tracker->OnPause();
  Host().AdvanceWallClock(Days(7));
  // The new tracker finds the pause date its predecessor stored. By now 1 day, 20 minutes and 7
  // days have passed since the install, so day 7 is due, and the stored mark keeps day 1 from
  // going out again.
  auto restarted = NewTracker();
  restarted->OnResume();
  EXPECT_THAT(adapter_->sent, ElementsAre("Day_1_Retention", "Day_7_Retention"));
}

TEST_F(RetentionTest, ALongAbsenceSendsEveryDueDayInOnePass) {
  auto tracker = NewTracker();
  AwayAndBack(*tracker, Days(40));
  // At 40 days all three limits are passed, and a single resume sends them from the smallest day
  // up.
  EXPECT_THAT(adapter_->sent, ElementsAre("Day_1_Retention", "Day_7_Retention", "Day_30_Retention"));
  EXPECT_TRUE(Marked(30));
}

TEST_F(RetentionTest, WithoutAnAttributionAdapterNoDayIsMarked) {
  auto tracker = NewTracker(false);
  AwayAndBack(*tracker, Days(40));
  // Marks follow a send: with no adapter the days stay unmarked although they are due.
  EXPECT_FALSE(Marked(1));
  EXPECT_FALSE(Marked(30));
}

TEST_F(RetentionTest, DamagedDatesCountAsNone) {
  persistence_->SetString("install_date_key", std::string("not a date"));
  // The tracker does not replace the damaged date with the current one; had it done so, the 40
  // days that follow would send all three events.
  auto tracker = NewTracker();
  AwayAndBack(*tracker, Days(40));
  EXPECT_THAT(adapter_->sent, IsEmpty());
  // Valid as quoted text but not as a date; the resume still removes it, so it is not read again.
  persistence_->SetString("pause_date_key", std::string("\"yesterday\""));
  tracker->OnResume();
  EXPECT_FALSE(persistence_->HasKey("pause_date_key"));
}

TEST_F(RetentionTest, TheBehaviourFollowsTheAppsStartPauseResumeAndQuit) {
  auto analytics = std::make_shared<NiceMock<MockAnalyticsService>>();
  // The behaviour looks its adapter up by this id. The cast gives Return the interface pointer
  // that the mocked method hands out.
  ON_CALL(*analytics, GetImplementationById(std::string_view("AppsFlyer")))
      .WillByDefault(Return(std::static_pointer_cast<IAnalyticsAdapter>(adapter_)));
  // Must be loaded before the component is added, because the behaviour's Awake needs the service.
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IAnalyticsService>(analytics));

  auto object = GetEngine().CreateObject("Retention");
  object->AddComponent<RetentionBehaviour>();
  EXPECT_TRUE(RetentionBehaviour::isInitialized());
  Host().Step();  // starts: a resume without a pause date
  EXPECT_FALSE(persistence_->HasKey("pause_date_key"));

  Host().InjectPause(true);
  Host().Step();
  EXPECT_TRUE(persistence_->HasKey("pause_date_key"));
  // A day away passes both conditions at once: the absence exceeds 300 seconds, and day 1 after
  // the install is reached.
  Host().AdvanceWallClock(Days(1));
  Host().InjectPause(false);
  Host().Step();
  EXPECT_THAT(adapter_->sent, ElementsAre("Day_1_Retention"));
  EXPECT_FALSE(persistence_->HasKey("pause_date_key"));

  Host().InjectQuit();
  Host().Step();
  // Quitting stores a pause date just as pausing does, which lets the next launch measure the
  // absence.
  EXPECT_TRUE(persistence_->HasKey("pause_date_key"));
}

// Without the analytics service its Awake fails (and the engine logs why): the behaviour then stays
// quiet through the app's start, pause and quit instead of using a tracker it never made.
TEST_F(RetentionTest, ABehaviourWhoseAwakeFailedTracksNothing) {
  // Captures from before the component is added, so that the failure logged by Awake is among the
  // lines.
  stavo::ConsoleCapture console;
  GetEngine().CreateObject("Retention")->AddComponent<RetentionBehaviour>();
  Host().Step();
  Host().InjectPause(true);
  Host().Step();
  Host().InjectPause(false);
  Host().Step();
  Host().InjectQuit();
  Host().Step();

  // Not even the install date is written, so no tracker was ever made.
  EXPECT_FALSE(persistence_->HasKey("install_date_key"));
  EXPECT_FALSE(persistence_->HasKey("pause_date_key"));
  const auto& lines = console.Lines();
  // Looks for at least one exception line and leaves the other output open.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const stavo::ConsoleLine& line) {
    return line.type == stavo::LogType::Exception;
  })) << "the failed Awake is logged";
}

}  // namespace
}  // namespace Plovix::Shell
