#pragma once
// The pause between the worker's passes, which a stop request cuts short: the worker then leaves its
// loop at that point with WorkerStopRequested.

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace TovelGames::Framework::Services::Analytics::SDK {

struct WorkerStopRequested : std::exception {
  const char* what() const noexcept override { return "The worker was asked to stop."; }
};

class WorkerSleep {
 public:
  // Throws WorkerStopRequested when a stop was asked for before or during the pause.
  void For(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    if (woken_.wait_for(lock, duration, [this] { return stopRequested_; })) throw WorkerStopRequested();
  }
  void RequestStop() {
    {
      std::lock_guard lock(mutex_);
      stopRequested_ = true;
    }
    woken_.notify_all();
  }
  // For a new worker.
  void Rearm() {
    std::lock_guard lock(mutex_);
    stopRequested_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool stopRequested_ = false;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
