#pragma once
// The renderer's own threads, which take part of a drawing beside the main thread: the pictures a
// frame needs that are not decoded yet, while the frame is still being recorded, and the bands of a
// large frame. A few, started on the first drawing that asks for them and kept until the engine ends,
// when they are joined; small stacks, as each starts in a process that is just starting too. Between
// drawings they sleep. Called from the main thread only; the tasks read what the main thread set up
// before handing them over and write only what no other task touches until Finish returns.

#include <pthread.h>
#include <sched.h>
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace stavo {

class RenderThreads {
 public:
  static constexpr std::size_t kMaxThreads = 3;
  // What the operating system lists each of them as.
  static constexpr const char* kThreadName = "stavo render";

  RenderThreads() = default;
  RenderThreads(const RenderThreads&) = delete;
  RenderThreads& operator=(const RenderThreads&) = delete;
  // Runs what is still handed over, then joins the threads.
  ~RenderThreads();

  // How many tasks run at once: the threads the processors the process may run on leave room for
  // (at most kMaxThreads), and the calling one.
  std::size_t Width();
  // Hands the task to the threads; with none, runs it at once. It must not throw.
  void Start(std::function<void()> task);
  // Runs the tasks no thread has taken yet, and returns once every task handed over has run.
  void Finish();
  // Runs task(0) … task(count - 1) spread over the threads and the calling one, and returns once all
  // have run (and whatever was handed over before). The tasks must not throw.
  void Run(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  void StartThreadsOnce();
  void Work();
  // Takes and runs tasks while there are any; `lock` holds the mutex but while a task runs.
  void RunQueued(std::unique_lock<std::mutex>& lock);

  bool startTried_ = false;
  // The process that started the threads: a child forked from it has none of them, and runs every
  // task itself.
  pid_t owner_ = 0;
  // The processors the main thread may run on, which each thread takes once it runs; none when they
  // could not be read, and the threads keep the set they started with.
  cpu_set_t allowed_{};
  std::vector<pthread_t> threads_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  // Under the mutex: the tasks no thread has taken, how many have been handed over and not run yet.
  std::deque<std::function<void()>> queue_;
  std::size_t unfinished_ = 0;
  bool stopping_ = false;
};

}  // namespace stavo
