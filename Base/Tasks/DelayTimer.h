#pragma once
// The timer thread behind Task::Delay: one thread keeps every pending delay in deadline order. An
// expired delay's task ends on the thread pool, so no continuation holds up the other timers.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "Base/Tasks/Task.h"
#include "Base/Tasks/Thread.h"

namespace sys::detail {

class DelayTimer {
 public:
  // The process's timer, started on first use and never stopped.
  static DelayTimer& Shared();

  // A task that runs to completion `milliseconds` (> 0) from now, or is canceled by `token` first.
  Task<> Start(std::int64_t milliseconds, const CancellationToken& token);

 private:
  using Clock = std::chrono::steady_clock;
  using Key = std::pair<Clock::time_point, std::uint64_t>;
  struct Pending {
    TaskCompletionSource<> source;
    CancellationTokenRegistration registration;
  };

  DelayTimer();
  void Run();
  // The delay if it is still pending; gone once expired or canceled.
  bool Cancel(const Key& key);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Key, Pending> pending_;
  std::uint64_t nextId_ = 0;
  std::unique_ptr<Thread> thread_;
};

}  // namespace sys::detail
