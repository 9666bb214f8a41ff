#pragma once
// The main thread's synchronisation context: work posted to it from any thread runs on the main thread
// in a later frame's main-thread queue drain. While an engine runs it is the main thread's current
// context, so continuations and awaits started there come back there.

#include <memory>
#include <mutex>

#include "Base/Tasks/SynchronizationContext.h"
#include "Engine/Core/MainThreadQueue.h"

namespace stavo {

class MainThreadSynchronizationContext : public sys::SynchronizationContext {
 public:
  explicit MainThreadSynchronizationContext(MainThreadQueue& queue) : queue_(&queue) {}

  // Any thread. Throws sys::InvalidOperationException once the engine has ended.
  void Post(Work work) override;
  // Inline on the main thread; from another thread, posts and waits until the work has run there (its
  // exception is raised here). Throws sys::InvalidOperationException when the engine ends first.
  void Send(Work work) override;

  // The engine ends: later posts are refused.
  void Detach();

 private:
  std::mutex mutex_;
  MainThreadQueue* queue_;  // none once detached
};

// Installs a context over `queue` as the calling thread's current one for the scope's lifetime; then
// detaches it and puts the thread's previous context back.
class MainThreadContextScope {
 public:
  explicit MainThreadContextScope(MainThreadQueue& queue);
  ~MainThreadContextScope();
  MainThreadContextScope(const MainThreadContextScope&) = delete;
  MainThreadContextScope& operator=(const MainThreadContextScope&) = delete;

 private:
  std::shared_ptr<MainThreadSynchronizationContext> context_;
  sys::SynchronizationContextScope installed_;
};

}  // namespace stavo
