/*
 * Ends delay tasks at their deadlines from one thread that sleeps until the earliest entry of an
 * ordered map. Start adds an entry, and then either Run takes it out on expiry or the token's
 * callback does through Cancel. Whoever removes the entry ends the task, so the two cannot both
 * claim it. All access to the map is under mutex_.
 */
#include "Base/Tasks/DelayTimer.h"

#include <vector>

#include "Base/Tasks/TaskTimeout.h"
#include "Base/Tasks/ThreadPool.h"

namespace sys {

Task<> Task<void>::Delay(std::int64_t milliseconds, CancellationToken token) {
  // Validated before the token is looked at, so a delay out of range raises even when the token is
  // already canceled.
  const auto delay = detail::ValidatedTimeout(milliseconds, "millisecondsDelay");
  if (token.IsCancellationRequested()) return FromCanceled();
  if (delay == 0) return CompletedTask();
  // No timer entry is made: only the token can end this task, and with a token that can never be
  // canceled it stays pending.
  if (delay == detail::kInfiniteTimeout) {
    TaskCompletionSource<> source;
    token.Register([source]() mutable { source.TrySetCanceled(); });
    return source.GetTask();
  }
  return detail::DelayTimer::Shared().Start(delay, token);
}

Task<> Task<void>::Delay(TimeSpan delay, CancellationToken token) {
  return Delay(detail::ValidatedTimeout(delay, "delay"), std::move(token));
}

}  // namespace sys

namespace sys::detail {

DelayTimer& DelayTimer::Shared() {
  // Never destroyed: delays may be pending while the process shuts down.
  static auto* const timer = new DelayTimer();
  return *timer;
}

DelayTimer::DelayTimer() : thread_(std::make_unique<Thread>([this] { Run(); }, "Delay Timer")) { thread_->Start(); }

Task<> DelayTimer::Start(std::int64_t milliseconds, const CancellationToken& token) {
  TaskCompletionSource<> source;
  Key key;
  {
    std::lock_guard lock(mutex_);
    // The id keeps keys unique: two delays with the same deadline both get an entry, in the order
    // they were started.
    key = {Clock::now() + std::chrono::milliseconds(milliseconds), nextId_++};
    // Added before the token registration, because the callback finds the delay by its key; the
    // registration is filled in below.
    pending_.emplace(key, Pending{source, {}});
  }
  changed_.notify_one();
  // Registered outside the lock: a token that is canceled meanwhile runs the callback right here.
  auto registration = token.Register([this, key, source]() mutable {
    if (Cancel(key)) source.TrySetCanceled();
  });
  std::lock_guard lock(mutex_);
  // The delay may have expired or been canceled since the lock was released; its registration is
  // then removed, so the token does not keep a useless callback.
  if (const auto found = pending_.find(key); found != pending_.end()) {
    found->second.registration = std::move(registration);
  } else {
    registration.Unregister();
  }
  return source.GetTask();
}

bool DelayTimer::Cancel(const Key& key) {
  std::lock_guard lock(mutex_);
  return pending_.erase(key) == 1;
}

void DelayTimer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (pending_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // A copy, since the entry may be erased while wait_until has the lock released.
    const auto next = pending_.begin()->first.first;
    if (Clock::now() < next) {
      changed_.wait_until(lock, next);
      // Looping back re-reads the map, so an earlier deadline, a canceled entry or a spurious
      // wakeup needs no special case.
      continue;
    }
    std::vector<Pending> expired;
    const auto now = Clock::now();
    while (!pending_.empty() && pending_.begin()->first.first <= now) {
      expired.push_back(std::move(pending_.begin()->second));
      pending_.erase(pending_.begin());
    }
    // Released so that Start and Cancel are not held up while the expired batch is handed over.
    lock.unlock();
    for (auto& delay : expired) {
      // If the token's callback is already running, its Cancel finds no entry and leaves the task
      // to this thread.
      delay.registration.Unregister();
      ThreadPool::Queue([source = std::move(delay.source)]() mutable { source.TrySetResult(); });
    }
    lock.lock();
  }
}

}  // namespace sys::detail
