#pragma once
// Shared by the task tests: a synchronisation context that runs posted work only when the test says
// so, and a recorder of the unobserved faults reported while it exists.

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Base/Tasks/SynchronizationContext.h"
#include "Base/Tasks/Task.h"

namespace sys::testing {

class ManualContext : public SynchronizationContext {
 public:
  void Post(Work work) override {
    std::lock_guard lock(mutex_);
    if (refusing_) throw InvalidOperationException("refused");
    pending_.push_back(std::move(work));
  }

  // Runs what was posted before the call, in posting order; the number run.
  std::size_t RunPending() {
    std::deque<Work> running;
    {
      std::lock_guard lock(mutex_);
      running.swap(pending_);
    }
    for (auto& work : running) work();
    return running.size();
  }
  // Drops what was posted, unrun.
  void Discard() {
    std::deque<Work> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(pending_);
  }
  std::size_t PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
  }
  void Refuse() {
    std::lock_guard lock(mutex_);
    refusing_ = true;
  }

 private:
  mutable std::mutex mutex_;
  std::deque<Work> pending_;
  bool refusing_ = false;
};

// The messages of the first errors of the unobserved faults reported while it exists.
class UnobservedFaults {
 public:
  UnobservedFaults()
      : id_(UnobservedTaskExceptions().Subscribe([this](std::exception_ptr aggregate) {
          std::string message;
          try {
            std::rethrow_exception(aggregate);
          } catch (const AggregateException& error) {
            message = ExceptionMessage(error.InnerExceptions().front());
          }
          std::lock_guard lock(mutex_);
          messages_.push_back(message);
        })) {}
  ~UnobservedFaults() { UnobservedTaskExceptions().Unsubscribe(id_); }
  UnobservedFaults(const UnobservedFaults&) = delete;
  UnobservedFaults& operator=(const UnobservedFaults&) = delete;

  std::vector<std::string> Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
  SubscriptionId id_;
};

inline std::exception_ptr Error(const std::string& message) {
  return std::make_exception_ptr(InvalidOperationException(message));
}

}  // namespace sys::testing
