#pragma once
// A named thread with the class library's handle semantics: dropping the handle leaves the thread
// running; Join waits, with or without a time limit. The name is kept in full for Thread::CurrentName
// and given to the operating system cut to its 15-byte limit. An exception that escapes the body ends
// the thread and is raised on UnhandledThreadExceptions().

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Base/DateTime.h"
#include "Base/Event.h"

namespace sys {

// Raised on the failing thread with what escaped a thread's body or a thread-pool work item. Handlers
// must not throw (what they throw is dropped).
Event<std::exception_ptr>& UnhandledThreadExceptions();

namespace detail {
// Runs `work`; what escapes it goes to UnhandledThreadExceptions().
void RunReportingEscapes(const std::function<void()>& work) noexcept;
}  // namespace detail

class Thread {
 public:
  // Not started yet. An empty name leaves the thread unnamed.
  explicit Thread(std::function<void()> body, std::string name = {});
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // Leaves a running thread running.
  ~Thread();

  // Once; InvalidOperationException after that.
  void Start();
  // Wait for the body to end; InvalidOperationException before Start or from the thread itself.
  void Join();
  // False when the body is still running after `timeout` (−1 ms waits without end).
  bool Join(TimeSpan timeout);

  bool IsAlive() const;
  const std::string& Name() const { return name_; }
  // Once started.
  std::thread::id Id() const;

  // The name given to the calling thread by Thread (empty for other threads).
  static const std::string& CurrentName();

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool started = false;
    bool finished = false;
  };

  void RequireJoinable() const;

  std::function<void()> body_;
  std::string name_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::thread thread_;
  std::thread::id id_;
};

}  // namespace sys
