/*
 * Runs a body on its own thread and lets the handle wait for it or go away first. The handle and
 * the running thread share one state block, whose mutex guards the started and finished flags;
 * Start sets the first, the thread sets the second after the body and then wakes timed joins. Both
 * Join forms check that state before they touch the std::thread.
 */
#include "Base/Tasks/Thread.h"

#include <pthread.h>

#include <chrono>
#include <utility>

#include "Base/Exception.h"
#include "Base/Tasks/TaskTimeout.h"
#include "Base/Tasks/ThreadPlacement.h"

namespace sys {

namespace {

thread_local std::string tCurrentName;

// The operating system keeps 15 bytes of a name; cut on a character boundary.
std::string SystemThreadName(const std::string& name) {
  constexpr std::size_t kLimit = 15;
  if (name.size() <= kLimit) return name;
  // name[end] is the first byte dropped. With 14 ASCII letters and then a two-byte character, byte
  // 15 is a continuation byte, so the cut moves back to 14 and the character goes whole.
  std::size_t end = kLimit;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

}  // namespace

namespace detail {

void RunReportingEscapes(const std::function<void()>& work) noexcept {
  try {
    work();
  } catch (...) {
    const auto escaped = std::current_exception();
    try {
      UnhandledThreadExceptions().Raise(escaped);
    } catch (...) {
      // Nobody is left to tell.
    }
  }
}

}  // namespace detail

Event<std::exception_ptr>& UnhandledThreadExceptions() {
  // Never destroyed: pool threads outlive static destruction.
  static auto* const event = new Event<std::exception_ptr>();
  return *event;
}

Thread::Thread(std::function<void()> body, std::string name) : body_(std::move(body)), name_(std::move(name)) {}

Thread::~Thread() {
  // Destroying a std::thread that is still joinable would terminate the process.
  if (thread_.joinable()) thread_.detach();
}

void Thread::Start() {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->started) throw InvalidOperationException("Thread is running or terminated; it cannot restart.");
    shared_->started = true;
  }
  // Shared with the thread, which may outlive this handle.
  auto placement = std::make_shared<detail::ThreadPlacement>();
  thread_ = std::thread([shared = shared_, body = std::move(body_), name = name_, placement] {
    placement->Started();
    if (!name.empty()) {
      pthread_setname_np(pthread_self(), SystemThreadName(name).c_str());
      tCurrentName = name;
    }
    // Lets nothing escape, so the finished flag below is set even when the body throws.
    detail::RunReportingEscapes(body);
    {
      std::lock_guard lock(shared->mutex);
      shared->finished = true;
    }
    shared->ended.notify_all();
    placement->Finished();
  });
  placement->Place(thread_.native_handle());
  id_ = thread_.get_id();
}

void Thread::RequireJoinable() const {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->started) throw InvalidOperationException("Thread has not been started.");
  if (std::this_thread::get_id() == id_) throw InvalidOperationException("A thread cannot join itself.");
}

void Thread::Join() {
  RequireJoinable();
  if (thread_.joinable()) thread_.join();
}

bool Thread::Join(TimeSpan timeout) {
  const auto milliseconds = detail::ValidatedTimeout(timeout, "timeout");
  // Handled apart because wait_for with −1 ms would time out at once instead of waiting.
  if (milliseconds == detail::kInfiniteTimeout) {
    Join();
    return true;
  }
  RequireJoinable();
  {
    std::unique_lock lock(shared_->mutex);
    // The flag is tested before any wait, so a zero timeout just asks whether the body has ended.
    if (!shared_->ended.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return shared_->finished; })) {
      return false;
    }
  }
  // The flag is set shortly before the thread exits, so this join waits only for that remainder. A
  // later Join finds nothing joinable and returns at once.
  if (thread_.joinable()) thread_.join();
  return true;
}

bool Thread::IsAlive() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->started && !shared_->finished;
}

std::thread::id Thread::Id() const { return id_; }

const std::string& Thread::CurrentName() { return tCurrentName; }

}  // namespace sys
