#pragma once
// The limits of a job batcher, also read by the job storages built on it. Stored without checks.

#include <cstdint>

#include "Base/DateTime.h"

namespace Qalvi::Core::Util {

class BatcherSettings {
 public:
  // `interval` in seconds.
  explicit BatcherSettings(std::int32_t maxQueuedJobs = 64000, std::int32_t maxConcurrentBatches = 16,
                           std::int32_t maxBatchSize = 2000, float interval = 5.0f, std::int32_t maxRetries = 3,
                           bool resetTimerOnNewBatch = false, std::int64_t maxStorageUsage = -1)
      : MaxQueuedJobs(maxQueuedJobs),
        MaxConcurrentBatches(maxConcurrentBatches),
        MaxBatchSize(maxBatchSize),
        MaxRetries(maxRetries),
        IntervalTimeSpan(sys::TimeSpan::FromSeconds(interval)),
        ResetTimerOnNewBatch(resetTimerOnNewBatch),
        MaxStorageUsage(maxStorageUsage) {}

  // A job added to a full queue pushes the oldest out.
  std::int32_t MaxQueuedJobs;
  // Batches handed out whose completion has not come.
  std::int32_t MaxConcurrentBatches;
  // A queue this long is sent without waiting.
  std::int32_t MaxBatchSize;
  // Counted retries a job may have; the next counted retry drops it.
  std::int32_t MaxRetries;
  // The wait before a partial batch is sent.
  sys::TimeSpan IntervalTimeSpan;
  // A job that lands in an empty queue restarts the wait.
  bool ResetTimerOnNewBatch;
  // For job storages; below 1 means no limit. The batcher does not read it.
  std::int64_t MaxStorageUsage;
};

}  // namespace Qalvi::Core::Util
