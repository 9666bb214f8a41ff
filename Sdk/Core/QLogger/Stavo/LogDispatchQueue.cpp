/*
 * Routes each record by thread: the recorded main thread writes directly, others append under the
 * lock until the main thread drains them. Writes take place without the lock held.
 */
#include "Sdk/Core/QLogger/Stavo/LogDispatchQueue.h"

#include <utility>

namespace Qalvi::Core::QLogger {

void LogDispatchQueue::SetIsStavoThread(bool isStavoThread) {
  // A default thread id equals that of no running thread, so after false every caller queues.
  stavoThread_.store(isStavoThread ? std::this_thread::get_id() : std::thread::id(), std::memory_order_release);
}

void LogDispatchQueue::AddLogMessage(LogMessage message) {
  if (!IsOpen()) return;
  if (IsStavoThread()) {
    // Does not drain the queue first, so this record can appear ahead of older ones from other
    // threads.
    write_(message);
    return;
  }
  std::lock_guard lock(lockObj_);
  writeQueue_.push_back(std::move(message));
}

void LogDispatchQueue::WriteAllMessages() {
  {
    std::lock_guard lock(lockObj_);
    if (writeQueue_.empty()) return;
    std::swap(writeQueue_, readQueue_);
  }
  // A failing write leaves the rest queued for a later frame.
  while (!readQueue_.empty()) {
    const LogMessage message = std::move(readQueue_.front());
    readQueue_.pop_front();
    write_(message);
  }
}

}  // namespace Qalvi::Core::QLogger
