#pragma once
// What a job batcher hands to its runner and tells its event handlers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qalvi::Core::Util {

enum class JobDroppedCause : std::int32_t { QueueSizeExceeded = 0, MaxRetriesReached = 1, Canceled = 2 };

// How a batch ended: finished, or to be sent again counting against the jobs' retries or not.
enum class BatchRetryType : std::int32_t { None = 0, CountedRetry = 1, UncountedRetry = 2 };

// Runners get the jobs of one batch in queue order and must call the callback exactly once, at once or
// later, on any thread.
template <class T>
using RunJobDelegate = std::function<void(const std::vector<T>& jobs, std::function<void()> callback)>;
// true: a counted retry; false: finished.
template <class T>
using RunJobRetryDelegate =
    std::function<void(const std::vector<T>& jobs, std::function<void(bool retry)> callbackWithRetry)>;
template <class T>
using RunJobRetryTypeDelegate =
    std::function<void(const std::vector<T>& jobs, std::function<void(BatchRetryType retry)> callbackWithRetry)>;

// A job about to go out, which an OnBeforeBatch handler may cancel.
template <class TJob>
class CancelableJob {
 public:
  explicit CancelableJob(TJob job) : job_(std::move(job)) {}
  const TJob& Job() const { return job_; }
  bool IsCanceled = false;
  std::optional<std::string> CancelReason;

 private:
  TJob job_;
};

template <class TJob>
struct JobBatchEventArgs {
  std::vector<std::shared_ptr<CancelableJob<TJob>>> Jobs;
};

template <class TJob>
struct JobDroppedEventArgs {
  TJob Job;
  JobDroppedCause Cause;
  // The handler's reason for Canceled; none otherwise.
  std::optional<std::string> CancelReason;
};

}  // namespace Qalvi::Core::Util
