#include "Base/Tasks/ThreadPool.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace sys {
namespace {

// The shared pool of this process, none before its first work. A child forked from a process whose
// pool had started inherits the pool without its workers, which stay behind in the parent: it starts
// a pool of its own on its first work instead of queueing work that no thread would ever run. The one
// left behind is never destroyed, as it would wait for workers that do not exist.
std::atomic<ThreadPool*> sharedPool{nullptr};

ThreadPool& SharedPool() {
  [[maybe_unused]] static const int forgotInForks = pthread_atfork(nullptr, nullptr, [] { sharedPool.store(nullptr); });
  if (ThreadPool* pool = sharedPool.load(std::memory_order_acquire)) return *pool;
  auto* started = new ThreadPool(std::clamp(std::thread::hardware_concurrency(), 2u, 8u), "Pool Worker");
  ThreadPool* expected = nullptr;
  if (sharedPool.compare_exchange_strong(expected, started, std::memory_order_acq_rel)) return *started;
  // Another thread's first work started one at the same time.
  delete started;
  return *expected;
}

}  // namespace

ThreadPool::ThreadPool(std::size_t threadCount, std::string namePrefix) {
  const std::size_t count = std::max<std::size_t>(threadCount, 1);
  workers_.reserve(count);
  for (std::size_t i = 1; i <= count; ++i) {
    workers_.push_back(std::make_unique<Thread>([this] { RunWorker(); }, namePrefix + " " + std::to_string(i)));
    workers_.back()->Start();
  }
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  available_.notify_all();
  for (auto& worker : workers_) worker->Join();
}

void ThreadPool::Post(Work work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  available_.notify_one();
}

void ThreadPool::Queue(Work work) {
  // Never destroyed: work may be queued while the process shuts down.
  SharedPool().Post(std::move(work));
}

void ThreadPool::RunWorker() {
  for (;;) {
    Work work;
    {
      std::unique_lock lock(mutex_);
      available_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    detail::RunReportingEscapes(work);
  }
}

}  // namespace sys
