#pragma once
// The calls a file job storage's caller made that wait for its I/O thread: the jobs stored, in order,
// and the batch switches and deletions asked for between them. The I/O thread takes all of them at
// once, so that the jobs stored back to back while it was busy are written together; the caller queues
// one action that takes them whenever none is queued yet.
//
// A job's room is kept after it is taken: the job stored into it later reuses what it allocated. The
// rooms beyond the first kKeptRooms of a burst are freed at the next take, the others with the queue.
// Safe for any number of callers and one I/O thread.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Qalvi::Qdk::Services::Common {

template <class TJob>
class QueuedJobCalls {
 public:
  struct BatchCall {
    enum class Kind { Switch, Delete };
    Kind kind;
    std::int32_t batchId;
    // The number of jobs stored before it: the jobs [0, beforeJob) of its calls run first.
    std::size_t beforeJob = 0;
  };
  struct Calls {
    // Only the first jobCount hold stored jobs; the others keep their room for later ones.
    std::vector<TJob> jobs;
    std::size_t jobCount = 0;
    std::vector<BatchCall> batchCalls;
  };

  // At most `maxJobs` jobs wait, stored or taken and not yet written: a job beyond them waits for room.
  explicit QueuedJobCalls(std::int32_t maxJobs) : maxJobs_(std::max(maxJobs, 1)) {}

  // The caller's. Each answers whether the caller must queue an action that takes the calls.
  // `mayWait()` is asked when there is no room: a caller on the I/O thread itself would wait forever,
  // and adds beyond the cap.
  template <class MayWait>
  bool AddJob(const TJob& job, MayWait&& mayWait) {
    std::unique_lock lock(lock_);
    if (count_.load() >= maxJobs_ && mayWait()) {
      ++waitingForRoom_;
      roomFreed_.wait(lock, [&] { return count_.load() < maxJobs_; });
      --waitingForRoom_;
    }
    ++count_;
    if (added_.jobCount < added_.jobs.size()) {
      added_.jobs[added_.jobCount] = job;
    } else {
      added_.jobs.push_back(job);
    }
    ++added_.jobCount;
    return TakeToQueue();
  }
  // Never waits: a lost switch would write into the batch being sent and a lost deletion would send a
  // confirmed batch again.
  bool AddBatchCall(BatchCall call) {
    std::lock_guard lock(lock_);
    call.beforeJob = added_.jobCount;
    added_.batchCalls.push_back(call);
    return TakeToQueue();
  }
  // When the action that would take them was refused: the calls are dropped.
  void DropAdded() {
    std::size_t dropped = 0;
    {
      std::lock_guard lock(lock_);
      dropped = added_.jobCount;
      added_.jobCount = 0;
      added_.batchCalls.clear();
      takeQueued_ = false;
    }
    Written(dropped);
  }

  // The I/O thread's: every call added since it took last, kept until it takes again.
  const Calls& Take() {
    if (taken_.jobs.size() > kKeptRooms) taken_.jobs.resize(kKeptRooms);
    taken_.jobCount = 0;
    taken_.batchCalls.clear();
    std::lock_guard lock(lock_);
    std::swap(added_, taken_);
    takeQueued_ = false;
    return taken_;
  }
  // `jobs` taken are written (or dropped): they no longer wait.
  void Written(std::size_t jobs) {
    count_ -= static_cast<std::int32_t>(jobs);
    if (waitingForRoom_.load() == 0) return;
    // Taken and released so that a waiter is either before its check, which then sees the room, or
    // asleep, and woken.
    { std::lock_guard lock(lock_); }
    roomFreed_.notify_all();
  }

  // Jobs added whose write has not run yet.
  std::int32_t Count() const { return count_.load(); }

 private:
  static constexpr std::size_t kKeptRooms = 4096;

  bool TakeToQueue() { return !std::exchange(takeQueued_, true); }

  const std::int32_t maxJobs_;
  // Guards everything below but the counters, and the wait for room.
  std::mutex lock_;
  std::condition_variable roomFreed_;
  Calls added_;
  // An action that takes the calls is queued and has not taken them yet.
  bool takeQueued_ = false;
  std::atomic<std::int32_t> count_{0};
  // Callers waiting for room: only then does a write take the lock to wake them.
  std::atomic<std::int32_t> waitingForRoom_{0};
  // The I/O thread's, between its takes.
  Calls taken_;
};

}  // namespace Qalvi::Qdk::Services::Common
