#include "Engine/Core/MainThreadSynchronizationContext.h"

#include <condition_variable>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/MainThread.h"

namespace stavo {

namespace {

// What a sender waits for. The outcome moves to the sender under the lock, so the sender alone holds
// the error it rethrows.
class SendOutcome {
 public:
  void Finish(std::exception_ptr error) {
    {
      std::lock_guard lock(mutex_);
      if (finished_) return;
      finished_ = true;
      error_ = std::move(error);
    }
    ended_.notify_all();
  }
  std::exception_ptr Wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return finished_; });
    return std::move(error_);
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool finished_ = false;
  std::exception_ptr error_;
};

// The posted side of a Send: ends the sender's wait however the work goes (run, failed, or discarded
// unrun when the engine ends first).
class SentWork {
 public:
  SentWork(sys::SynchronizationContext::Work work, std::shared_ptr<SendOutcome> outcome)
      : work_(std::move(work)), outcome_(std::move(outcome)) {}
  SentWork(const SentWork&) = delete;
  SentWork& operator=(const SentWork&) = delete;
  ~SentWork() {
    outcome_->Finish(std::make_exception_ptr(
        sys::InvalidOperationException("The engine ended before the sent work could run on its main thread.")));
  }

  // The error is handed on after its catch block has ended, so that this thread keeps no hold on it.
  void Run() {
    std::exception_ptr error;
    try {
      work_();
    } catch (...) {
      error = std::current_exception();
    }
    outcome_->Finish(std::move(error));
  }

 private:
  sys::SynchronizationContext::Work work_;
  std::shared_ptr<SendOutcome> outcome_;
};

}  // namespace

void MainThreadSynchronizationContext::Post(Work work) {
  std::lock_guard lock(mutex_);
  if (queue_ == nullptr) {
    throw sys::InvalidOperationException("The engine has ended; nothing runs on its main thread any more.");
  }
  queue_->Post(std::move(work));
}

void MainThreadSynchronizationContext::Send(Work work) {
  if (MainThread::IsCurrent()) {
    work();
    return;
  }
  const auto outcome = std::make_shared<SendOutcome>();
  {
    auto sent = std::make_shared<SentWork>(std::move(work), outcome);
    Post([sent] { sent->Run(); });
  }
  if (auto error = outcome->Wait()) std::rethrow_exception(std::move(error));
}

void MainThreadSynchronizationContext::Detach() {
  std::lock_guard lock(mutex_);
  queue_ = nullptr;
}

MainThreadContextScope::MainThreadContextScope(MainThreadQueue& queue)
    : context_(std::make_shared<MainThreadSynchronizationContext>(queue)), installed_(context_) {}

MainThreadContextScope::~MainThreadContextScope() { context_->Detach(); }

}  // namespace stavo
