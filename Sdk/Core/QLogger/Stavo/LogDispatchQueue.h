#pragma once
// The records that threads other than the main thread hand to the engine console, double-buffered: a
// producer takes the lock only to append one record, the main thread only to exchange the two queues,
// and writes outside it. Shared by the dispatcher component and its appender, so that a producer never
// touches the component: once the component is gone the queue is closed and records are dropped.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "Sdk/Core/QLogger/Stavo/LogMessage.h"

namespace Qalvi::Core::QLogger {

class LogDispatchQueue {
 public:
  using Writer = std::function<void(const LogMessage&)>;

  explicit LogDispatchQueue(Writer write) : write_(std::move(write)) {}

  // Whether the calling thread is the recorded main thread (none until one is recorded).
  bool IsStavoThread() const { return stavoThread_.load(std::memory_order_acquire) == std::this_thread::get_id(); }
  // True records the calling thread as the main thread; false forgets it.
  void SetIsStavoThread(bool isStavoThread);

  bool IsOpen() const { return open_.load(std::memory_order_acquire); }
  // From now on every record is dropped.
  void Close() { open_.store(false, std::memory_order_release); }

  // Written at once on the main thread, queued on any other; dropped once closed.
  void AddLogMessage(LogMessage message);
  // Main thread: writes the queued records, oldest first. Does nothing when nothing was queued.
  void WriteAllMessages();

 private:
  const Writer write_;
  std::atomic<std::thread::id> stavoThread_{};
  std::atomic<bool> open_{true};
  std::mutex lockObj_;
  std::deque<LogMessage> writeQueue_;  // filled by other threads, under the lock
  std::deque<LogMessage> readQueue_;   // drained by the main thread only
};

}  // namespace Qalvi::Core::QLogger
