#pragma once
// A last-in first-out stack that any number of threads may share; one lock, held only inside one
// operation.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace TovelGames::Framework::Services::Analytics::SDK {

template <class T>
class ConcurrentStack {
 public:
  void Push(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  // Pushes the items in order, all at once: the last one ends on top.
  void PushRange(std::vector<T> items) {
    std::lock_guard lock(mutex_);
    for (auto& item : items) items_.push_back(std::move(item));
  }
  std::optional<T> TryPop() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    T top = std::move(items_.back());
    items_.pop_back();
    return top;
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  bool IsEmpty() const { return Count() == 0; }
  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<T> items_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
