#pragma once
// What a batched job storage hands its owner: a job read back at start-up, or the job a full disk
// kept from being stored (the empty job when no single job was at fault).

#include <utility>

namespace Qalvi::Qdk::Services::Common {

template <class TJob>
class JobEventArgs {
 public:
  explicit JobEventArgs(TJob job) : job_(std::move(job)) {}

  const TJob& Job() const { return job_; }

 private:
  TJob job_;
};

template <class TJob>
class InsufficientJobStorageEventArgs {
 public:
  explicit InsufficientJobStorageEventArgs(TJob jobCall = TJob{}) : jobCall_(std::move(jobCall)) {}

  const TJob& JobCall() const { return jobCall_; }

 private:
  TJob jobCall_;
};

}  // namespace Qalvi::Qdk::Services::Common
