/*
 * Connects tasks and engine routines in both directions: RunStavoCoroutine reports the end of a
 * stepped coroutine as a task, and ToStavoCoroutine gives a routine handle that waits for a task.
 * Both wrap their input in a Registered object, enter it in a shared, capped set and start Drive,
 * which calls MoveNext and passes the waits to the engine until none comes back. An object leaves
 * the set when it ends, is canceled or is abandoned. PumpStavoCoroutines steps the set's members
 * directly.
 */
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/TypeRegistry.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskRunnerComponent.h"
#include "Sdk/Core/Time/TimeUtil.h"

// The task utilities reach this class only by name; the library's link options keep it in every
// program through this symbol.
extern "C" void QalviStavoTaskUtilRegistration() {}

namespace Qalvi::Core::Tasks {

namespace {

const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterStaticOperation<void()>(std::string(StavoTaskUtil::kTypeName), "Cleanup",
                                           [] { StavoTaskUtil::Cleanup(); });
});

}  // namespace

// Held for work on the set, not while a routine is stepped: MoveNext can reach
// RemoveStavoCoroutine, which locks this non-recursive mutex itself.
std::mutex StavoTaskUtil::StavoCoroutinesLock;
std::set<std::shared_ptr<StavoTaskUtil::Registered>> StavoTaskUtil::StavoCoroutines;

// Steps the caller's routine and ends the result task with its outcome.
class WrappedStavoCoroutine final : public StavoTaskUtil::Registered,
                                    public std::enable_shared_from_this<WrappedStavoCoroutine> {
 public:
  WrappedStavoCoroutine(StavoCoroutine coroutine, sys::CancellationToken token)
      : coroutine_(std::move(coroutine)), token_(std::move(token)) {}

  sys::Task<> Result() const { return result_.GetTask(); }

  // Separate from the constructor because weak_from_this is empty until make_shared has finished.
  // The weak pointer keeps the registration from holding the object alive. The callback leaves
  // ended_ alone, since that belongs to the main thread; the next MoveNext sets it.
  void WatchCancellation() {
    registration_ = token_.Register([weak = weak_from_this()] {
      if (const auto self = weak.lock()) {
        StavoTaskUtil::RemoveStavoCoroutine(self);
        self->result_.TrySetCanceled();
      }
    });
  }

  void Refuse() {
    result_.TrySetException(
        std::make_exception_ptr(sys::InvalidOperationException("Too many Stavo coroutines are created.")));
  }

  std::optional<stavo::RoutineWait> MoveNext() override {
    if (ended_) return std::nullopt;
    if (token_.IsCancellationRequested()) return Complete(nullptr);
    std::exception_ptr error;
    try {
      if (coroutine_.MoveNext()) return coroutine_.Current();
    } catch (...) {
      error = std::current_exception();
    }
    return Complete(error);
  }

  void Abandon() override {
    if (ended_) return;
    ended_ = true;
    StavoTaskUtil::RemoveStavoCoroutine(shared_from_this());
    registration_.Unregister();
    result_.TrySetCanceled();
  }

 private:
  // Leaves the set before ending the result, so a continuation of the result finds the slot free.
  std::nullopt_t Complete(const std::exception_ptr& error) {
    ended_ = true;
    StavoTaskUtil::RemoveStavoCoroutine(shared_from_this());
    registration_.Unregister();
    error ? (void)result_.TrySetException(error) : (void)result_.TrySetResult(true);
    return std::nullopt;
  }

  StavoCoroutine coroutine_;
  const sys::CancellationToken token_;
  sys::CancellationTokenRegistration registration_;
  sys::TaskCompletionSource<bool> result_;
  bool ended_ = false;  // main thread
};

// Waits for a task, at most the timeout.
class TaskWaitingCoroutine final : public StavoTaskUtil::Registered,
                                   public std::enable_shared_from_this<TaskWaitingCoroutine> {
 public:
  TaskWaitingCoroutine(sys::Task<> task, std::optional<sys::TimeSpan> timeout)
      : task_(std::move(task)), timeout_(timeout) {}

  std::optional<stavo::RoutineWait> MoveNext() override {
    if (ended_) return std::nullopt;
    const sys::DateTime now = Util::TimeUtil::CurrentDateTime();
    if (!start_) start_ = now;
    // Time counts from the first step and the comparison is strict: with a 2 second timeout and a
    // first step at 10 s, a step at exactly 12 s still waits and a later one ends. A faulted or
    // canceled task ends the wait too.
    const bool timedOut = timeout_ && sys::TimeSpan(now.Ticks() - start_->Ticks()) > *timeout_;
    if (!timedOut && !task_.IsCompleted()) return stavo::RoutineWait(stavo::NextFrame{});
    Abandon();
    return std::nullopt;
  }

  void Abandon() override {
    ended_ = true;
    StavoTaskUtil::RemoveStavoCoroutine(shared_from_this());
  }

 private:
  const sys::Task<> task_;
  const std::optional<sys::TimeSpan> timeout_;
  std::optional<sys::DateTime> start_;
  bool ended_ = false;
};

namespace {

// Tells the routine it was stopped when the engine destroys the driving routine before its end.
class AbandonGuard {
 public:
  explicit AbandonGuard(std::shared_ptr<StavoTaskUtil::Registered> coroutine) : coroutine_(std::move(coroutine)) {}
  AbandonGuard(const AbandonGuard&) = delete;
  AbandonGuard& operator=(const AbandonGuard&) = delete;
  // Destroying a suspended coroutine runs its locals' destructors while finished is still false,
  // so the result task does not stay pending.
  ~AbandonGuard() {
    if (!finished) coroutine_->Abandon();
  }
  bool finished = false;

 private:
  std::shared_ptr<StavoTaskUtil::Registered> coroutine_;
};

}  // namespace

stavo::Routine StavoTaskUtil::Drive(std::shared_ptr<Registered> coroutine) {
  AbandonGuard guard(coroutine);
  for (;;) {
    // A kind of wait without a branch below would lead straight to another MoveNext, with no pause
    // between.
    std::optional<stavo::RoutineWait> wait = coroutine->MoveNext();
    if (!wait) break;
    // The engine's routines take each kind of wait by its own type.
    if (auto* frame = std::get_if<stavo::NextFrame>(&*wait)) {
      co_yield *frame;
    } else if (auto* seconds = std::get_if<stavo::WaitForSeconds>(&*wait)) {
      co_yield *seconds;
    } else if (auto* realtime = std::get_if<stavo::WaitForSecondsRealtime>(&*wait)) {
      co_yield *realtime;
    } else if (auto* until = std::get_if<stavo::WaitUntil>(&*wait)) {
      co_yield std::move(*until);
    } else if (auto* whilst = std::get_if<stavo::WaitWhile>(&*wait)) {
      co_yield std::move(*whilst);
    } else if (auto* endOfFrame = std::get_if<stavo::WaitForEndOfFrame>(&*wait)) {
      co_yield *endOfFrame;
    } else if (auto* operation = std::get_if<std::shared_ptr<stavo::AsyncOperation>>(&*wait)) {
      co_yield std::move(*operation);
    } else if (auto* custom = std::get_if<std::shared_ptr<stavo::CustomWait>>(&*wait)) {
      co_yield std::move(*custom);
    } else if (auto* routine = std::get_if<stavo::RoutineHandle>(&*wait)) {
      co_yield std::move(*routine);
    }
  }
  guard.finished = true;
}

bool StavoTaskUtil::AddStavoCoroutine(const std::shared_ptr<Registered>& coroutine) {
  std::lock_guard lock(StavoCoroutinesLock);
  const auto n = static_cast<std::int32_t>(StavoCoroutines.size());
  // Counting and inserting under one lock keeps two threads from both taking the last slot. With a
  // limit of 100, say, 99 entries admit one more and 100 refuse it.
  if (!ErrorHandling::Preconditions::False(n > MaxStavoCoroutines - 1, "Too many Stavo coroutines are created {0}", n)) {
    return false;
  }
  StavoCoroutines.insert(coroutine);
  return true;
}

void StavoTaskUtil::RemoveStavoCoroutine(const std::shared_ptr<Registered>& coroutine) {
  std::lock_guard lock(StavoCoroutinesLock);
  // Erasing an absent entry does nothing, so cancellation and Complete may both get here for one
  // routine.
  StavoCoroutines.erase(coroutine);
}

stavo::RoutineHandle StavoTaskUtil::Start(const std::shared_ptr<Registered>& coroutine) {
  return Runner().RunCoroutine(Drive(coroutine));
}

sys::Task<> StavoTaskUtil::RunStavoCoroutine(StavoCoroutine coroutine, sys::CancellationToken cancellationToken) {
  const auto wrapped = std::make_shared<WrappedStavoCoroutine>(std::move(coroutine), std::move(cancellationToken));
  if (!AddStavoCoroutine(wrapped)) {
    wrapped->Refuse();
    return wrapped->Result();
  }
  // Follows the insert, since the callback removes the entry, and precedes Start, so registration_
  // is set before a step can end the routine.
  wrapped->WatchCancellation();
  Start(wrapped);
  return wrapped->Result();
}

stavo::RoutineHandle StavoTaskUtil::ToStavoCoroutine(sys::Task<> task, std::optional<sys::TimeSpan> timeout) {
  const auto waiting = std::make_shared<TaskWaitingCoroutine>(std::move(task), timeout);
  // An empty handle means the set was full and nothing waits for the task.
  if (!AddStavoCoroutine(waiting)) return {};
  return Start(waiting);
}

IStavoTaskRunner& StavoTaskUtil::Runner() { return StavoTaskRunnerProvider::GetOrCreateInstance(); }

void StavoTaskUtil::PumpStavoCoroutines() {
  std::vector<std::shared_ptr<Registered>> copy;
  {
    std::lock_guard lock(StavoCoroutinesLock);
    copy.assign(StavoCoroutines.begin(), StavoCoroutines.end());
  }
  // Steps outside the lock, on a copy that keeps routines alive while they leave the set. The
  // returned waits are dropped, so a routine in a 0.5 second wait advances at once. Main thread
  // only, like ended_.
  for (const auto& coroutine : copy) coroutine->MoveNext();
}

void StavoTaskUtil::Cleanup() {
  // Must come before the lock: destroying the runner destroys the driving routines, whose guards
  // call Abandon and so RemoveStavoCoroutine, which takes the same mutex.
  StavoTaskRunnerProvider::Cleanup();
  std::lock_guard lock(StavoCoroutinesLock);
  StavoCoroutines.clear();
}

}  // namespace Qalvi::Core::Tasks
