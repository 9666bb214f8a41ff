#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PreconditionFailures.h"
#include "QLogCapture.h"
#include "Sdk/Core/Jobs/Batcher.h"
#include "Sdk/Core/Time/TimeUtil.h"
#include "Sdk/Core/Timers/ManualHeartBeat.h"

namespace Qalvi::Core::Util {
namespace {

using ::testing::ElementsAre;
using Jobs = std::vector<int>;

// A pumped heart-beat, a clock the test moves, and a runner that records every batch and keeps its
// completion callback for the test to answer (or answers at once with `autoAnswer`).
class JobBatcher : public ::testing::Test {
 protected:
  JobBatcher() { TimeUtil::OverrideDateTimeUtc(start_); }
  ~JobBatcher() override { TimeUtil::OverrideDateTimeUtc(std::nullopt); }

  std::unique_ptr<Batcher<int>> NewBatcher(std::shared_ptr<BatcherSettings> settings = nullptr) {
    auto batcher = std::make_unique<Batcher<int>>(
        heartBeat_,
        RunJobRetryTypeDelegate<int>([this](const Jobs& jobs, std::function<void(BatchRetryType)> done) {
          batches_.push_back(jobs);
          if (autoAnswer_) {
            done(*autoAnswer_);
          } else {
            pending_.push_back(std::move(done));
          }
        }),
        std::move(settings));
    batcher->OnJobDropped().Subscribe([this](Batcher<int>&, const JobDroppedEventArgs<int>& dropped) {
      drops_.push_back(std::to_string(dropped.Job) + ":" + std::to_string(static_cast<int>(dropped.Cause)) +
                       (dropped.CancelReason ? ":" + *dropped.CancelReason : ""));
    });
    return batcher;
  }
  void Beat(double atSeconds) {
    TimeUtil::OverrideDateTimeUtc(start_ + sys::TimeSpan::FromSeconds(atSeconds));
    heartBeat_->Pump();
  }
  static Jobs Range(int from, int count) {
    Jobs jobs;
    for (int i = 0; i < count; ++i) jobs.push_back(from + i);
    return jobs;
  }

  testing::QLogCapture log_;
  const sys::DateTime start_ = sys::DateTime(2026, 3, 1, 8, 0, 0, 0, sys::DateTimeKind::Utc);
  std::shared_ptr<Threading::ManualHeartBeat> heartBeat_ = std::make_shared<Threading::ManualHeartBeat>();
  std::vector<Jobs> batches_;
  std::vector<std::function<void(BatchRetryType)>> pending_;
  std::optional<BatchRetryType> autoAnswer_ = BatchRetryType::None;
  std::vector<std::string> drops_;
};

TEST_F(JobBatcher, SendsTheFirstJobOnTheNextBeatThenWaitsTheIntervalForPartialBatches) {
  auto batcher = NewBatcher();
  batcher->Add(1);
  EXPECT_TRUE(batches_.empty()) << "adding never sends";
  Beat(0);
  batcher->Add(2);
  Beat(4.9);
  EXPECT_EQ(batches_.size(), 1u);
  Beat(5);
  EXPECT_THAT(batches_, ElementsAre(Jobs{1}, Jobs{2}));
  EXPECT_EQ(batcher->TimeOfLastBatch(), start_ + sys::TimeSpan::FromSeconds(5));
}

TEST_F(JobBatcher, WithResetTimerTheFirstJobWaitsAFullInterval) {
  auto batcher = NewBatcher(std::make_shared<BatcherSettings>(64000, 16, 2000, 5.0f, 3, true));
  Beat(1);
  TimeUtil::OverrideDateTimeUtc(start_ + sys::TimeSpan::FromSeconds(2));
  batcher->Add(1);
  Beat(6.9);
  EXPECT_TRUE(batches_.empty());
  Beat(7);
  EXPECT_EQ(batches_.size(), 1u);
}

TEST_F(JobBatcher, SendsFullBatchesAtOnceCutToTheBatchSize) {
  auto batcher = NewBatcher();
  batcher->Add(Range(0, 4500));
  Beat(0);
  ASSERT_EQ(batches_.size(), 3u);
  EXPECT_EQ(batches_[0].size(), 2000u);
  EXPECT_EQ(batches_[1].size(), 2000u);
  EXPECT_EQ(batches_[2].size(), 500u);
  EXPECT_EQ(batches_[2].front(), 4000);

  batcher->Add(Range(0, 2000));
  Beat(1);
  EXPECT_EQ(batches_.size(), 4u) << "a full queue does not wait";
}

TEST_F(JobBatcher, HandsOutNoMoreBatchesThanTheSlotsAllow) {
  autoAnswer_.reset();
  auto batcher = NewBatcher(std::make_shared<BatcherSettings>(64000, 1, 2));
  batcher->Add(Range(1, 5));
  Beat(0);
  Beat(10);
  EXPECT_THAT(batches_, ElementsAre(Jobs{1, 2}));
  EXPECT_EQ(batcher->QueuedJobs(), 3);
  pending_[0](BatchRetryType::None);
  Beat(20);
  EXPECT_THAT(batches_, ElementsAre(Jobs{1, 2}, Jobs{3, 4}));
}

TEST_F(JobBatcher, AFullQueueDropsItsOldestJobs) {
  auto batcher = NewBatcher(std::make_shared<BatcherSettings>(2));
  batcher->Add(Jobs{1, 2, 3});
  EXPECT_THAT(drops_, ElementsAre("1:0"));
  EXPECT_EQ(batcher->QueuedJobs(), 2);
}

TEST_F(JobBatcher, CountsRetriesUpToTheLimitAndDropsThen) {
  autoAnswer_ = BatchRetryType::CountedRetry;
  auto batcher = NewBatcher();
  batcher->Add(7);
  for (int beat = 0; beat < 6; ++beat) Beat(beat * 10.0);
  EXPECT_EQ(batches_.size(), 4u) << "the first run and three counted retries";
  EXPECT_THAT(drops_, ElementsAre("7:1"));

  batches_.clear();
  drops_.clear();
  auto strict = NewBatcher(std::make_shared<BatcherSettings>(64000, 16, 2000, 5.0f, 0));
  strict->Add(8);
  Beat(100);
  Beat(200);
  EXPECT_EQ(batches_.size(), 1u);
  EXPECT_THAT(drops_, ElementsAre("8:1"));

  batches_.clear();
  autoAnswer_ = BatchRetryType::UncountedRetry;
  auto endless = NewBatcher(std::make_shared<BatcherSettings>(64000, 16, 2000, 5.0f, 0));
  endless->Add(9);
  for (int beat = 0; beat < 5; ++beat) Beat(300 + beat * 10.0);
  EXPECT_EQ(batches_.size(), 5u);
}

TEST_F(JobBatcher, DropsCanceledJobsAndStillCountsTheBatchAsFormed) {
  auto batcher = NewBatcher();
  batcher->OnBeforeBatch().Subscribe([](Batcher<int>&, JobBatchEventArgs<int>& batch) {
    for (auto& job : batch.Jobs) {
      job->IsCanceled = true;
      job->CancelReason = "stale " + std::to_string(job->Job());
    }
  });
  batcher->Add(Jobs{1, 2});
  Beat(0);
  EXPECT_TRUE(batches_.empty());
  EXPECT_THAT(drops_, ElementsAre("1:2:stale 1", "2:2:stale 2"));
  EXPECT_EQ(batcher->TimeOfLastBatch(), start_) << "the wait restarts";
}

TEST_F(JobBatcher, ARetryDuringAPassLandsBehindTheLeftOvers) {
  autoAnswer_ = BatchRetryType::UncountedRetry;
  auto batcher = NewBatcher(std::make_shared<BatcherSettings>(64000, 16, 2));
  // Pausing while the first batch is announced ends the pass after that batch.
  batcher->OnBeforeBatch().Subscribe([&](Batcher<int>& sender, JobBatchEventArgs<int>&) { sender.Pause(); });
  batcher->Add(Range(1, 4));
  Beat(0);
  EXPECT_THAT(batches_, ElementsAre(Jobs{1, 2}));
  autoAnswer_ = BatchRetryType::None;
  batcher->Resume();
  batcher->SendBatchImmediately();
  EXPECT_THAT(batches_, ElementsAre(Jobs{1, 2}, Jobs{3, 4}, Jobs{1, 2}));
}

TEST_F(JobBatcher, WhilePausedOnlySendBatchImmediatelySends) {
  auto batcher = NewBatcher();
  batcher->Pause();
  batcher->Add(1);
  Beat(0);
  EXPECT_TRUE(batches_.empty());
  batcher->SendBatchImmediately();
  EXPECT_THAT(batches_, ElementsAre(Jobs{1}));
  batcher->Resume();
  batcher->Add(2);
  batcher->SendBatchImmediately();
  EXPECT_EQ(batches_.size(), 2u) << "the wait is cleared";
}

TEST_F(JobBatcher, AcceptsPlainAndBoolRunners) {
  std::vector<Jobs> plain;
  Batcher<int> plainBatcher(heartBeat_, RunJobDelegate<int>([&](const Jobs& jobs, std::function<void()> done) {
                              plain.push_back(jobs);
                              done();
                            }));
  int boolRuns = 0;
  Batcher<int> boolBatcher(heartBeat_, RunJobRetryDelegate<int>([&](const Jobs&, std::function<void(bool)> done) {
                             done(++boolRuns < 3);
                           }));
  plainBatcher.Add(1);
  boolBatcher.Add(1);
  for (int beat = 0; beat < 5; ++beat) Beat(beat * 10.0);
  EXPECT_EQ(plain.size(), 1u);
  EXPECT_EQ(boolRuns, 3) << "true asks for a counted retry";
}

TEST_F(JobBatcher, DrainsQueuedJobsWithoutRunningThem) {
  auto batcher = NewBatcher(std::make_shared<BatcherSettings>(64000, 16, 2));
  batcher->Add(Range(1, 3));
  auto drain = batcher->DrainBatches();
  EXPECT_EQ(drain.Next(), (Jobs{1, 2}));
  EXPECT_EQ(drain.Next(), (Jobs{3}));
  EXPECT_FALSE(drain.Next());
  EXPECT_TRUE(batches_.empty());
}

TEST_F(JobBatcher, DoesNothingOnceDisposed) {
  testing::PreconditionFailures failures;
  auto batcher = NewBatcher();
  batcher->Add(1);
  batcher->Dispose();
  batcher->MaxBatchSize(10);
  EXPECT_EQ(batcher->MaxBatchSize(), 0);
  EXPECT_EQ(batcher->QueuedJobs(), 0);
  EXPECT_FALSE(batcher->DrainBatches().Next());
  Beat(0);
  EXPECT_TRUE(batches_.empty());
  EXPECT_FALSE(failures.Texts().empty());
}

TEST_F(JobBatcher, RefusesBadLimitsAndMissingParts) {
  testing::PreconditionFailures failures;
  auto batcher = NewBatcher();
  batcher->MaxQueuedJobs(0);
  batcher->MaxRetries(-1);
  batcher->IntervalTimeSpan(sys::TimeSpan::FromSeconds(-1));
  EXPECT_EQ(batcher->MaxQueuedJobs(), 64000);
  EXPECT_EQ(batcher->MaxRetries(), 3);
  EXPECT_EQ(batcher->IntervalTimeSpan(), sys::TimeSpan::FromSeconds(5));
  EXPECT_EQ(failures.Texts().size(), 3u);
  batcher->MaxRetries(0);
  EXPECT_EQ(batcher->MaxRetries(), 0);

  Batcher<int> broken(nullptr, RunJobDelegate<int>());
  broken.Add(1);
  EXPECT_EQ(broken.QueuedJobs(), 0);
  EXPECT_EQ(failures.Texts().size(), 5u) << "both missing parts are logged";
}

TEST_F(JobBatcher, TakesJobsAndCompletionsFromOtherThreads) {
  autoAnswer_.reset();
  auto batcher = NewBatcher(std::make_shared<BatcherSettings>(64000, 16, 100));
  std::vector<std::thread> adders;
  for (int t = 0; t < 4; ++t) {
    adders.emplace_back([&, t] {
      for (int i = 0; i < 250; ++i) batcher->Add(t * 1000 + i);
    });
  }
  for (auto& adder : adders) adder.join();
  Beat(0);
  ASSERT_EQ(batches_.size(), 10u);
  std::thread answering([&] {
    for (auto& done : pending_) done(BatchRetryType::UncountedRetry);
  });
  answering.join();
  EXPECT_EQ(batcher->QueuedJobs(), 1000);
}

}  // namespace
}  // namespace Qalvi::Core::Util
