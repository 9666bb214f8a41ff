#pragma once
// The thread-safe half of the main-thread dispatcher's component, shared by the component, its
// dispatcher and its timers, so that other threads never touch the engine component itself. Actions
// from the recorded main thread run at once; those from other threads wait, double-buffered, for the
// next drain: a producer holds the lock only to append, the drain only to swap the two queues.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Qalvi::Core::StavoUtil {

class StavoDispatchQueue {
 public:
  using Action = std::function<void()>;

  bool IsStavoThread() const { return stavoThread_.load(std::memory_order_acquire) == std::this_thread::get_id(); }
  // True records the calling thread as the main thread; false forgets it.
  void SetIsStavoThread(bool isStavoThread);

  // Set when the engine destroyed the component: nothing is queued or drained from then on.
  bool IsDestroyed() const { return destroyed_.load(std::memory_order_acquire); }
  void MarkDestroyed() { destroyed_.store(true, std::memory_order_release); }

  void Invoke(Action action);
  // Main thread: runs what other threads queued before this drain began, oldest first. Actions queued
  // meanwhile wait for the next drain.
  void Drain();

 private:
  std::atomic<std::thread::id> stavoThread_{};
  std::atomic<bool> destroyed_{false};
  std::mutex lock_;
  std::deque<Action> writeQueue_;  // filled by other threads, under the lock
  std::deque<Action> readQueue_;   // drained by the main thread only
};

}  // namespace Qalvi::Core::StavoUtil
