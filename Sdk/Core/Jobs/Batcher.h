#pragma once
// Collects jobs from any thread and, on the beats of a heart-beat, hands them in batches to a runner: at
// most MaxBatchSize jobs a batch and MaxConcurrentBatches batches out at once. A partial batch waits
// IntervalTimeSpan between sending passes; a full one goes on the next beat. The runner's completion
// callback may ask for a retry, counted against the jobs' retry limit or not. Jobs that use up their
// counted retries, that an OnBeforeBatch handler cancels, or that a full queue pushes out are reported
// through OnJobDropped.
//
// Thread-safe: one lock guards the queue, the wait times and the settings the batcher reads; passes run
// on the heart-beat's thread (or the caller of SendBatchImmediately) and never overlap; completion
// callbacks may come on any thread, also after the batcher is gone (they then do nothing). Failed
// preconditions (a disposed batcher, bad values) are logged and the operation does nothing. Exceptions
// of handlers and runners reach whoever raised them.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Sdk/Core/Jobs/BatcherSettings.h"
#include "Sdk/Core/Jobs/BatcherTypes.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Time/TimeUtil.h"
#include "Sdk/Core/Timers/IHeartBeat.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Util {

template <class TJob>
class Batcher : public IDisposable {
  struct QueuedJob {
    TJob Job;
    std::int32_t Retries = 0;
  };
  using QueuedJobPtr = std::shared_ptr<QueuedJob>;
  using Queue = std::deque<QueuedJobPtr>;

 public:
  using DroppedEvent = sys::Event<Batcher& /*sender*/, const JobDroppedEventArgs<TJob>&>;
  using BeforeBatchEvent = sys::Event<Batcher& /*sender*/, JobBatchEventArgs<TJob>&>;

  // Takes up to MaxBatchSize queued jobs per step, without events or runner, while batch slots are free.
  class BatchDrain {
   public:
    // The next batch; none at the end.
    std::optional<std::vector<TJob>> Next() {
      if (!checked_) {
        checked_ = true;
        ended_ = !batcher_.NotDisposed();
      }
      if (ended_) return std::nullopt;
      std::vector<TJob> batch = batcher_.DrainStep();
      if (batch.empty()) {
        ended_ = true;
        return std::nullopt;
      }
      return batch;
    }

   private:
    friend class Batcher;
    explicit BatchDrain(Batcher& batcher) : batcher_(batcher) {}
    Batcher& batcher_;
    bool checked_ = false;
    bool ended_ = false;
  };

  Batcher(std::shared_ptr<Threading::IHeartBeat> heartBeat, RunJobDelegate<TJob> runJob,
          std::shared_ptr<BatcherSettings> settings = nullptr)
      : Batcher(heartBeat, Wrap(std::move(runJob)), std::move(settings), 0) {}
  Batcher(std::shared_ptr<Threading::IHeartBeat> heartBeat, RunJobRetryDelegate<TJob> runJob,
          std::shared_ptr<BatcherSettings> settings = nullptr)
      : Batcher(heartBeat, Wrap(std::move(runJob)), std::move(settings), 0) {}
  Batcher(std::shared_ptr<Threading::IHeartBeat> heartBeat, RunJobRetryTypeDelegate<TJob> runJob,
          std::shared_ptr<BatcherSettings> settings = nullptr)
      : Batcher(heartBeat, std::move(runJob), std::move(settings), 0) {}

  ~Batcher() override {
    Dispose();
    std::unique_lock lock(alive_->mutex);
    alive_->alive = false;
  }
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  DroppedEvent& OnJobDropped() { return onJobDropped_; }
  BeforeBatchEvent& OnBeforeBatch() { return onBeforeBatch_; }

  std::int32_t MaxQueuedJobs() const { return Read(&BatcherSettings::MaxQueuedJobs); }
  void MaxQueuedJobs(std::int32_t value) { Write(&BatcherSettings::MaxQueuedJobs, value, value > 0, "value > 0"); }
  std::int32_t MaxConcurrentBatches() const { return Read(&BatcherSettings::MaxConcurrentBatches); }
  void MaxConcurrentBatches(std::int32_t value) {
    Write(&BatcherSettings::MaxConcurrentBatches, value, value > 0, "value > 0");
  }
  std::int32_t MaxBatchSize() const { return Read(&BatcherSettings::MaxBatchSize); }
  void MaxBatchSize(std::int32_t value) { Write(&BatcherSettings::MaxBatchSize, value, value > 0, "value > 0"); }
  std::int32_t MaxRetries() const { return Read(&BatcherSettings::MaxRetries); }
  void MaxRetries(std::int32_t value) { Write(&BatcherSettings::MaxRetries, value, value >= 0, "value >= 0"); }
  sys::TimeSpan IntervalTimeSpan() const { return Read(&BatcherSettings::IntervalTimeSpan); }
  void IntervalTimeSpan(sys::TimeSpan value) {
    Write(&BatcherSettings::IntervalTimeSpan, value, value >= sys::TimeSpan(), "value >= TimeSpan.Zero");
  }

  // The jobs in the active queue; during a pass only those that arrived during it.
  std::int32_t QueuedJobs() const {
    if (!NotDisposed()) return 0;
    std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(active_->size());
  }
  bool IsPaused() const { return isPaused_; }
  sys::DateTime TimeOfLastBatch() const {
    std::lock_guard lock(mutex_);
    return timeOfLastBatch_;
  }

  // Queues; never starts a pass.
  void Add(TJob job) {
    if (!NotDisposed() || !settings_) return;
    Enqueue(std::make_shared<QueuedJob>(QueuedJob{std::move(job), 0}));
  }
  void Add(const std::vector<TJob>& jobs) {
    if (!NotDisposed() || !settings_) return;
    addingList_ = true;
    struct ClearFlag {
      std::atomic<bool>& flag;
      ~ClearFlag() { flag = false; }
    } clear{addingList_};
    for (const TJob& job : jobs) Enqueue(std::make_shared<QueuedJob>(QueuedJob{job, 0}));
  }

  // A pass now, whatever the queue's length and even while paused, within the batch slots.
  void SendBatchImmediately() {
    if (!NotDisposed() || !settings_) return;
    {
      std::lock_guard lock(mutex_);
      startTimeForNextBatch_ = sys::DateTime();
    }
    ProcessQueue(true);
  }

  void Pause() { isPaused_ = true; }
  void Resume() { isPaused_ = false; }

  // The heart-beat handler.
  void Update() {
    if (!NotDisposed() || !settings_ || isPaused_) return;
    ProcessQueue(false);
  }

  // Jobs still queued, batch by batch; nothing on a disposed batcher.
  BatchDrain DrainBatches() { return BatchDrain(*this); }

  void Dispose() override { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) {
    if (disposed_.exchange(true)) return;
    if (disposing && heartBeat_ && subscription_) heartBeat_->HeartBeat().Unsubscribe(*subscription_);
  }

 private:
  // Tells completion callbacks whether the batcher still exists.
  struct Alive {
    std::shared_mutex mutex;
    bool alive = true;
  };

  // The last parameter only sets this constructor apart from the public one of the same runner kind.
  Batcher(const std::shared_ptr<Threading::IHeartBeat>& heartBeat, RunJobRetryTypeDelegate<TJob> runJob,
          std::shared_ptr<BatcherSettings> settings, int) {
    const bool hasHeartBeat = ErrorHandling::Preconditions::NotNull(heartBeat, "heartBeat");
    const bool runnerSet = ErrorHandling::Preconditions::NotNull(runJob, "runJob");
    if (!hasHeartBeat || !runnerSet) return;
    settings_ = settings ? std::move(settings) : std::make_shared<BatcherSettings>();
    runJob_ = std::move(runJob);
    heartBeat_ = heartBeat;
    subscription_ = heartBeat_->HeartBeat().Subscribe([this] { Update(); });
  }

  // A missing runner stays missing.
  static RunJobRetryTypeDelegate<TJob> Wrap(RunJobDelegate<TJob> runJob) {
    if (!runJob) return {};
    return [runJob = std::move(runJob)](const std::vector<TJob>& jobs, std::function<void(BatchRetryType)> done) {
      runJob(jobs, [done = std::move(done)] { done(BatchRetryType::None); });
    };
  }
  static RunJobRetryTypeDelegate<TJob> Wrap(RunJobRetryDelegate<TJob> runJob) {
    if (!runJob) return {};
    return [runJob = std::move(runJob)](const std::vector<TJob>& jobs, std::function<void(BatchRetryType)> done) {
      runJob(jobs, [done = std::move(done)](bool retry) {
        done(retry ? BatchRetryType::CountedRetry : BatchRetryType::None);
      });
    };
  }

  bool NotDisposed() const { return ErrorHandling::Preconditions::False(disposed_, "disposed"); }

  template <class Value>
  Value Read(Value BatcherSettings::*field) const {
    if (!NotDisposed() || !settings_) return Value{};
    std::lock_guard lock(mutex_);
    return (*settings_).*field;
  }
  template <class Value>
  void Write(Value BatcherSettings::*field, Value value, bool valid, const char* check) {
    const bool notDisposed = NotDisposed();
    const bool accepted = ErrorHandling::Preconditions::True(valid, check);
    if (!notDisposed || !accepted || !settings_) return;
    std::lock_guard lock(mutex_);
    (*settings_).*field = value;
  }

  void RaiseDropped(const QueuedJobPtr& job, JobDroppedCause cause, std::optional<std::string> reason = {}) {
    onJobDropped_.Raise(*this, JobDroppedEventArgs<TJob>{job->Job, cause, std::move(reason)});
  }

  // A full queue drops its oldest jobs; the drops are raised on this thread once the job is queued.
  void Enqueue(QueuedJobPtr job) {
    std::vector<QueuedJobPtr> dropped;
    {
      std::lock_guard lock(mutex_);
      if (active_->empty() && settings_->ResetTimerOnNewBatch) startTimeForNextBatch_ = TimeUtil::CurrentDateTime();
      while (!active_->empty() && static_cast<std::int64_t>(active_->size()) >= settings_->MaxQueuedJobs) {
        dropped.push_back(active_->front());
        active_->pop_front();
      }
      active_->push_back(std::move(job));
    }
    for (const QueuedJobPtr& oldest : dropped) RaiseDropped(oldest, JobDroppedCause::QueueSizeExceeded);
  }

  bool SlotsFull(const BatcherSettings& limits) const { return numRunning_ >= limits.MaxConcurrentBatches; }

  BatcherSettings Limits() const {
    std::lock_guard lock(mutex_);
    return *settings_;
  }

  // Up to MaxBatchSize jobs from the front of `queue`.
  static std::vector<QueuedJobPtr> TakeBatch(Queue& queue, const BatcherSettings& limits) {
    std::vector<QueuedJobPtr> batch;
    while (!queue.empty() && static_cast<std::int64_t>(batch.size()) < limits.MaxBatchSize) {
      batch.push_back(queue.front());
      queue.pop_front();
    }
    return batch;
  }

  void ProcessQueue(bool ignorePause) {
    if (addingList_ || updating_.exchange(true)) return;
    struct ClearUpdating {
      std::atomic<bool>& flag;
      ~ClearUpdating() { flag = false; }
    } clearUpdating{updating_};

    const sys::DateTime now = TimeUtil::CurrentDateTime();
    const BatcherSettings limits = Limits();
    auto passQueue = std::make_shared<Queue>();
    {
      std::lock_guard lock(mutex_);
      if (active_->empty() || SlotsFull(limits)) return;
      if (static_cast<std::int64_t>(active_->size()) < limits.MaxBatchSize &&
          now - startTimeForNextBatch_ < limits.IntervalTimeSpan) {
        return;
      }
      std::swap(passQueue, active_);
    }
    // Jobs left over from the pass stay ahead of those that arrived during it.
    struct Rejoin {
      Batcher& batcher;
      std::shared_ptr<Queue>& passQueue;
      ~Rejoin() {
        std::lock_guard lock(batcher.mutex_);
        for (QueuedJobPtr& arrived : *batcher.active_) passQueue->push_back(std::move(arrived));
        batcher.active_ = passQueue;
      }
    } rejoin{*this, passQueue};

    bool formed = false;
    while (!passQueue->empty()) {
      if (SlotsFull(limits) || (isPaused_ && !ignorePause)) break;
      std::vector<QueuedJobPtr> batch = TakeBatch(*passQueue, limits);
      try {
        batch = WithoutCanceled(std::move(batch));
      } catch (...) {
        // A failing handler must not lose the jobs it was shown.
        passQueue->insert(passQueue->begin(), batch.begin(), batch.end());
        throw;
      }
      if (!batch.empty()) RunBatch(std::move(batch));
      formed = true;
    }
    if (formed) {
      std::lock_guard lock(mutex_);
      startTimeForNextBatch_ = now;
      timeOfLastBatch_ = now;
    }
  }

  // Announces the batch; the jobs its handlers cancel are dropped.
  std::vector<QueuedJobPtr> WithoutCanceled(std::vector<QueuedJobPtr> batch) {
    if (onBeforeBatch_.Count() == 0) return batch;
    JobBatchEventArgs<TJob> announced;
    for (const QueuedJobPtr& job : batch) announced.Jobs.push_back(std::make_shared<CancelableJob<TJob>>(job->Job));
    onBeforeBatch_.Raise(*this, announced);
    std::vector<QueuedJobPtr> kept;
    std::vector<std::pair<QueuedJobPtr, std::optional<std::string>>> canceled;
    for (std::size_t i = 0; i < batch.size(); ++i) {
      if (announced.Jobs[i]->IsCanceled) {
        canceled.emplace_back(batch[i], announced.Jobs[i]->CancelReason);
      } else {
        kept.push_back(batch[i]);
      }
    }
    for (auto& [job, reason] : canceled) RaiseDropped(job, JobDroppedCause::Canceled, std::move(reason));
    return kept;
  }

  void RunBatch(std::vector<QueuedJobPtr> batch) {
    std::vector<TJob> jobs;
    jobs.reserve(batch.size());
    for (const QueuedJobPtr& job : batch) jobs.push_back(job->Job);
    // Counted before the runner can answer, so the count never goes below zero.
    ++numRunning_;
    runJob_(jobs, [this, alive = alive_, batch = std::move(batch)](BatchRetryType retry) {
      std::shared_lock lock(alive->mutex);
      if (alive->alive) Complete(batch, retry);
    });
  }

  void Complete(const std::vector<QueuedJobPtr>& batch, BatchRetryType retry) {
    if (!disposed_) {
      if (retry == BatchRetryType::CountedRetry) {
        const std::int32_t maxRetries = Limits().MaxRetries;
        for (const QueuedJobPtr& job : batch) {
          if (job->Retries < maxRetries) {
            ++job->Retries;
            Enqueue(job);
          } else {
            RaiseDropped(job, JobDroppedCause::MaxRetriesReached);
          }
        }
      } else if (retry != BatchRetryType::None) {
        for (const QueuedJobPtr& job : batch) Enqueue(job);
      }
    }
    --numRunning_;
  }

  std::vector<TJob> DrainStep() {
    if (!settings_) return {};
    const BatcherSettings limits = Limits();
    std::lock_guard lock(mutex_);
    if (active_->empty() || SlotsFull(limits)) return {};
    std::vector<TJob> jobs;
    for (const QueuedJobPtr& job : TakeBatch(*active_, limits)) jobs.push_back(job->Job);
    return jobs;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<BatcherSettings> settings_;
  std::shared_ptr<Queue> active_ = std::make_shared<Queue>();
  std::atomic<std::int32_t> numRunning_ = 0;
  std::atomic<bool> disposed_ = false;
  std::atomic<bool> updating_ = false;
  std::atomic<bool> addingList_ = false;
  std::atomic<bool> isPaused_ = false;
  sys::DateTime startTimeForNextBatch_;
  sys::DateTime timeOfLastBatch_;
  std::shared_ptr<Threading::IHeartBeat> heartBeat_;
  std::optional<sys::SubscriptionId> subscription_;
  RunJobRetryTypeDelegate<TJob> runJob_;
  DroppedEvent onJobDropped_;
  BeforeBatchEvent onBeforeBatch_;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
};

}  // namespace Qalvi::Core::Util
