#include "Base/Tasks/ThreadPool.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace sys {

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
  static auto* const shared = new ThreadPool(std::clamp(std::thread::hardware_concurrency(), 2u, 8u), "Pool Worker");
  shared->Post(std::move(work));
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
