#pragma once
// A first-in first-out queue that any number of threads may share. One lock per queue, held only
// inside one operation, never while calling out; a sequence of calls (Count, then Dequeue) is not
// atomic, so consumers that race each other use TryDequeue.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core {

template <class T>
class ConcurrentQueue {
 public:
  ConcurrentQueue() = default;
  ConcurrentQueue(const ConcurrentQueue&) = delete;
  ConcurrentQueue& operator=(const ConcurrentQueue&) = delete;

  // A queue holding `initValues` in order; an empty or absent sequence gives an empty queue.
  static ConcurrentQueue InitFromArray(std::span<const T> initValues) { return ConcurrentQueue(initValues); }

  std::int32_t Count() const {
    std::lock_guard lock(syncLock_);
    return static_cast<std::int32_t>(queue_.size());
  }

  // The head, left in the queue; sys::InvalidOperationException when the queue is empty.
  T Peek() const {
    std::lock_guard lock(syncLock_);
    if (queue_.empty()) ThrowEmpty();
    return queue_.front();
  }

  void Enqueue(T item) {
    std::lock_guard lock(syncLock_);
    queue_.push_back(std::move(item));
  }

  // Removes and returns the head; sys::InvalidOperationException when the queue is empty.
  T Dequeue() {
    std::lock_guard lock(syncLock_);
    if (queue_.empty()) ThrowEmpty();
    return TakeHead();
  }

  // Removes and returns the head, or none when the queue is empty.
  std::optional<T> TryDequeue() {
    std::lock_guard lock(syncLock_);
    if (queue_.empty()) return std::nullopt;
    return TakeHead();
  }

  void Clear() {
    std::lock_guard lock(syncLock_);
    queue_.clear();
  }

  // A copy of the contents, head first.
  std::vector<T> ToArray() const {
    std::lock_guard lock(syncLock_);
    return {queue_.begin(), queue_.end()};
  }

 private:
  explicit ConcurrentQueue(std::span<const T> initValues) : queue_(initValues.begin(), initValues.end()) {}

  [[noreturn]] static void ThrowEmpty() { throw sys::InvalidOperationException("Queue empty."); }

  T TakeHead() {
    T head = std::move(queue_.front());
    queue_.pop_front();
    return head;
  }

  mutable std::mutex syncLock_;
  std::deque<T> queue_;
};

}  // namespace TovelGames::Framework::Core
