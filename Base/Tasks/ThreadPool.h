#pragma once
// A fixed set of named worker threads running queued work in queue order (several at a time).
// ThreadPool::Queue uses the process's shared pool, started on first use and never stopped. An
// exception that escapes a work item is raised on UnhandledThreadExceptions(); the worker goes on.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Base/Tasks/Thread.h"

namespace sys {

class ThreadPool {
 public:
  using Work = std::function<void()>;

  // `threadCount` workers (at least one) named `namePrefix` followed by their number from 1.
  ThreadPool(std::size_t threadCount, std::string namePrefix);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  // Runs the work already queued, then joins the workers.
  ~ThreadPool();

  // Any thread.
  void Post(Work work);

  // The shared pool: work runs on a "Pool Worker <n>" thread.
  static void Queue(Work work);

 private:
  void RunWorker();

  std::mutex mutex_;
  std::condition_variable available_;
  std::deque<Work> queue_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Thread>> workers_;
};

}  // namespace sys
