#pragma once
// Where work is handed to run somewhere else: each thread may have a current context (the engine's
// main thread has one that runs work in the next frame). Continuations and awaits use it to come back
// to the thread they started on. The base context runs posted work on the thread pool and sent work
// inline.

#include <functional>
#include <memory>

namespace sys {

class SynchronizationContext {
 public:
  using Work = std::function<void()>;

  SynchronizationContext() = default;
  SynchronizationContext(const SynchronizationContext&) = delete;
  SynchronizationContext& operator=(const SynchronizationContext&) = delete;
  virtual ~SynchronizationContext() = default;

  // Runs `work` later, asynchronously. Any thread.
  virtual void Post(Work work);
  // Runs `work` and returns once it has run; its exception reaches the caller.
  virtual void Send(Work work);

  // The calling thread's current context, or none.
  static std::shared_ptr<SynchronizationContext> Current();
  static void SetCurrent(std::shared_ptr<SynchronizationContext> context);
};

// Makes a context the calling thread's current one for the scope's lifetime, then restores the one
// before.
class SynchronizationContextScope {
 public:
  explicit SynchronizationContextScope(std::shared_ptr<SynchronizationContext> context);
  ~SynchronizationContextScope();
  SynchronizationContextScope(const SynchronizationContextScope&) = delete;
  SynchronizationContextScope& operator=(const SynchronizationContextScope&) = delete;

 private:
  std::shared_ptr<SynchronizationContext> previous_;
};

}  // namespace sys
