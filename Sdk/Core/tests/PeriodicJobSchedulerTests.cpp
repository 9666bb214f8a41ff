#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PreconditionFailures.h"
#include "QLogCapture.h"
#include "Sdk/Core/Jobs/PeriodicJobScheduler.h"
#include "Sdk/Core/Time/TimeUtil.h"
#include "Sdk/Core/Timers/ManualHeartBeat.h"

namespace Qalvi::Core::Util {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A pumped heart-beat and a clock the test moves.
class PeriodicJobs : public ::testing::Test {
 protected:
  PeriodicJobs() { TimeUtil::OverrideDateTimeUtc(now_); }
  ~PeriodicJobs() override { TimeUtil::OverrideDateTimeUtc(std::nullopt); }

  void At(double seconds) {
    TimeUtil::OverrideDateTimeUtc(now_ + sys::TimeSpan::FromSeconds(seconds));
    heartBeat_->Pump();
  }
  std::unique_ptr<PeriodicJobScheduler> NewScheduler(double intervalSeconds) {
    auto scheduler = std::make_unique<PeriodicJobScheduler>(
        heartBeat_, std::make_shared<PeriodicJobSchedulerSettings>(sys::TimeSpan::FromSeconds(intervalSeconds)));
    scheduler->OnUpdate().Subscribe([this](PeriodicJobSchedulerBase&, const PeriodicJobSchedulerUpdateEventArgs&) {
      runs_.push_back((TimeUtil::CurrentDateTime() - now_).TotalSeconds());
    });
    return scheduler;
  }

  const sys::DateTime now_ = sys::DateTime(2026, 1, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);
  testing::QLogCapture log_;
  std::shared_ptr<Threading::ManualHeartBeat> heartBeat_ = std::make_shared<Threading::ManualHeartBeat>();
  std::vector<double> runs_;
};

TEST_F(PeriodicJobs, RunsOnTheFirstBeatThenOncePerInterval) {
  auto scheduler = NewScheduler(60);
  ASSERT_TRUE(scheduler->Start());
  for (const double t : {0.0, 30.0, 59.9, 60.0, 61.0, 500.0, 520.0, 560.0}) At(t);
  EXPECT_THAT(runs_, ElementsAre(0.0, 60.0, 500.0, 560.0)) << "runs do not catch up after a gap";
}

TEST_F(PeriodicJobs, WaitsForTheInitialDelay) {
  auto scheduler = NewScheduler(60);
  scheduler->Start(sys::TimeSpan::FromSeconds(5));
  for (const double t : {0.0, 4.0, 5.5, 30.0, 65.5}) At(t);
  EXPECT_THAT(runs_, ElementsAre(5.5, 65.5));
}

TEST_F(PeriodicJobs, StartsAndStopsOnlyFromTheOtherState) {
  auto scheduler = NewScheduler(60);
  EXPECT_FALSE(scheduler->Stop());
  EXPECT_TRUE(scheduler->Start());
  EXPECT_FALSE(scheduler->Start());
  EXPECT_EQ(scheduler->State(), PeriodicJobSchedulerState::Running);
  EXPECT_TRUE(scheduler->Stop());
  At(0);
  EXPECT_TRUE(runs_.empty()) << "a stopped scheduler ignores beats";
}

TEST_F(PeriodicJobs, RefusesIntervalsNotAboveZero) {
  testing::PreconditionFailures failures;
  auto scheduler = NewScheduler(60);
  scheduler->Interval(sys::TimeSpan());
  scheduler->Interval(sys::TimeSpan::FromSeconds(-1));
  EXPECT_EQ(scheduler->Interval(), sys::TimeSpan::FromSeconds(60));
  EXPECT_EQ(failures.Texts().size(), 2u);
  scheduler->Interval(sys::TimeSpan::FromSeconds(10));
  EXPECT_EQ(scheduler->Interval(), sys::TimeSpan::FromSeconds(10));

  PeriodicJobSchedulerSettings::Builder builder;
  EXPECT_EQ(builder.Build()->Interval, sys::TimeSpan::FromSeconds(60));
  builder.Interval = sys::TimeSpan();
  EXPECT_FALSE(builder.Build());
  EXPECT_THAT(failures.Texts().back(), HasSubstr("Interval > TimeSpan.Zero"));
}

TEST_F(PeriodicJobs, KeepsNothingWhenConstructedWithAZeroInterval) {
  testing::PreconditionFailures failures;
  PeriodicJobScheduler scheduler(heartBeat_, std::make_shared<PeriodicJobSchedulerSettings>());
  EXPECT_THAT(failures.Texts(), ElementsAre(HasSubstr("settings.Interval > TimeSpan.Zero")));
  EXPECT_EQ(scheduler.Interval(), sys::TimeSpan());
  EXPECT_FALSE(scheduler.Start());
}

TEST_F(PeriodicJobs, DoesNothingOnceDisposed) {
  testing::PreconditionFailures failures;
  auto scheduler = NewScheduler(60);
  scheduler->Start();
  scheduler->Dispose();
  At(0);
  EXPECT_TRUE(runs_.empty());
  EXPECT_FALSE(scheduler->Start());
  EXPECT_EQ(scheduler->State(), PeriodicJobSchedulerState::Stopped);
  EXPECT_EQ(scheduler->Interval(), sys::TimeSpan());
  EXPECT_THAT(failures.Texts().back(), HasSubstr("disposed"));
}

TEST_F(PeriodicJobs, LogsAFailingHandlerAndIgnoresBeatsFromInsideARun) {
  auto scheduler = NewScheduler(1);
  int pumpsFromHandler = 0;
  scheduler->OnUpdate().Subscribe([&](PeriodicJobSchedulerBase&, const PeriodicJobSchedulerUpdateEventArgs&) {
    ++pumpsFromHandler;
    TimeUtil::OverrideDateTimeUtc(now_ + sys::TimeSpan::FromSeconds(100));
    heartBeat_->Pump();
    throw std::runtime_error("handler failed");
  });
  scheduler->Start();
  At(0);
  At(1);
  EXPECT_EQ(pumpsFromHandler, 2);
  EXPECT_THAT(runs_, ElementsAre(0.0, 1.0));
  int logged = 0;
  for (const auto& record : log_.Records()) logged += record.message == "RaiseOnUpdate() failed" ? 1 : 0;
  EXPECT_EQ(logged, 2);
}

}  // namespace
}  // namespace Qalvi::Core::Util
