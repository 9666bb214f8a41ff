/*
 * Drives coroutines step by step and decides when each wait is over. Start and both phases go
 * through Resume, which runs one step and then either records the next wait with BeginWait or
 * finishes the routine with End; End may in turn resume the parent waiting for it. Steps can start
 * and stop routines while a phase walks the list, so ended entries are only marked finished and
 * RemoveEnded drops them after the walk. Wait stamps keep a phase from running a wait that was set
 * during it.
 */
#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Engine/Core/Console.h"
#include "Engine/Core/TimeKeeper.h"
#include "Engine/Routines/RoutineState.h"

namespace stavo {
namespace {

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

RoutineScheduler::RoutineScheduler(const TimeKeeper& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const Component* host, Routine routine) {
  // Takes the frame out of the argument, whose destructor would otherwise destroy it when Start
  // returns; the state owns it from here.
  const Routine::Handle coroutine = routine.Release();
  if (!coroutine) return {};
  auto state = std::make_shared<RoutineState>();
  state->coroutine = coroutine;
  state->host = host;
  coroutine.promise().scheduler = this;
  coroutine.promise().host = host;
  routines_.push_back(state);  // before the first step, so the list stays in start order
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& routine, const Component* host) {
  const auto state = routine.state_.lock();
  if (state && state->host == host) StopState(*state);
}

void RoutineScheduler::StopAll(const Component* host) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->host == host) StopState(*routines_[i]);
  }
}

void RoutineScheduler::StopEverything() {
  for (std::size_t i = 0; i < routines_.size(); ++i) StopState(*routines_[i]);
  RemoveEnded();
}

void RoutineScheduler::StopState(RoutineState& state) {
  if (state.finished) return;
  if (state.running) {
    state.stopRequested = true;  // the frame cannot be destroyed while it runs; ends when the step returns
  } else {
    End(state, Outcome::Stopped);
  }
}

// While running is set, StopState only leaves a request, so the frame is still there when resume
// returns. A requested stop outranks both failure and normal completion.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  RoutineState& routine = *state;
  routine.running = true;
  routine.coroutine.resume();
  routine.running = false;
  auto& promise = routine.coroutine.promise();
  if (promise.error) {
    Console::LogException(std::exchange(promise.error, nullptr));
    End(routine, routine.stopRequested ? Outcome::Stopped : Outcome::Failed);
  } else if (routine.stopRequested) {
    End(routine, Outcome::Stopped);
  } else if (routine.coroutine.done()) {
    End(routine, Outcome::Finished);
  } else {
    BeginWait(state);
  }
}

void RoutineScheduler::BeginWait(const std::shared_ptr<RoutineState>& state) {
  RoutineState& routine = *state;
  routine.wait = std::move(routine.coroutine.promise().pending);
  routine.waitFrame = time_.frameCount();
  // A phase compares this with the stamp it began at: if that was 7, a wait set during the phase
  // gets 8 and is passed over until the next one.
  routine.waitStamp = ++stepStamp_;
  std::visit(Overloaded{
                 [&](const WaitForSeconds& wait) { routine.deadline = time_.time() + wait.seconds; },
                 [&](const WaitForSecondsRealtime& wait) {
                   routine.deadline = time_.realtimeSinceStartup() + wait.seconds;
                 },
                 [&](const RoutineHandle& awaited) {
                   // A child keeps one parent, so a second waiter replaces the first. The replaced
                   // one is still picked up by the routine phase, which checks the handle itself.
                   if (const auto child = awaited.state_.lock()) child->waitingParent = state;
                 },
                 [](const auto&) {},
             },
             routine.wait);
}

void RoutineScheduler::End(RoutineState& routine, Outcome outcome) {
  // Set before the frame is destroyed, so that a stop reaching this routine from a destructor in
  // the frame returns at once.
  routine.finished = true;
  const auto parent = std::exchange(routine.waitingParent, {}).lock();
  routine.wait = NextFrame{};  // drops predicates and operations now rather than at the next clean-up
  std::exchange(routine.coroutine, {}).destroy();
  // A finished or failed child resumes its parent here. After a stop the parent is left to the
  // routine phase, which sees that the handle no longer runs.
  if (outcome == Outcome::Stopped || !parent || parent->finished || parent->running) return;
  // A parent resumes right after its child's last step, so a chain of nested routines costs no frames.
  const auto* awaited = std::get_if<RoutineHandle>(&parent->wait);
  if (awaited && awaited->state_.lock().get() == &routine) Resume(parent);
}

bool RoutineScheduler::IsDueInRoutinePhase(RoutineState& routine) {
  if (const auto* awaited = std::get_if<RoutineHandle>(&routine.wait)) return !awaited->IsRunning();
  // A wait begun in frame 10 is first looked at in frame 11, even a WaitForSeconds of 0.
  if (routine.waitFrame >= time_.frameCount()) return false;
  return std::visit(Overloaded{
                        [](const NextFrame&) { return true; },
                        [&](const WaitForSeconds&) { return IsDue(time_.time(), routine.deadline); },
                        [&](const WaitForSecondsRealtime&) {
                          return IsDue(time_.realtimeSinceStartup(), routine.deadline);
                        },
                        [](const WaitUntil& wait) { return wait.predicate(); },
                        [](const WaitWhile& wait) { return !wait.predicate(); },
                        [](const WaitForEndOfFrame&) { return false; },
                        [](const std::shared_ptr<AsyncOperation>& operation) {
                          return !operation || operation->isDone();
                        },
                        [](const std::shared_ptr<CustomWait>& wait) { return !wait || !wait->KeepWaiting(); },
                        [](const RoutineHandle&) { return false; },
                    },
                    routine.wait);
}

void RoutineScheduler::RunRoutinePhase() {
  // Routines started or re-armed during this phase wait for a later frame.
  const std::size_t count = routines_.size();
  const std::uint64_t stamp = stepStamp_;
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& routine = *routines_[i];
    if (routine.finished || routine.waitStamp > stamp) continue;
    bool due = false;
    try {
      due = IsDueInRoutinePhase(routine);
    } catch (...) {
      Console::LogException(std::current_exception());
      End(routine, Outcome::Failed);
      continue;
    }
    // Resume gets its own shared_ptr, as the step may start routines and grow the vector, which
    // would invalidate a reference to its element.
    if (due) Resume(std::shared_ptr<RoutineState>(routines_[i]));
  }
  RemoveEnded();
}

void RoutineScheduler::RunEndOfFramePhase() {
  const std::size_t count = routines_.size();
  const std::uint64_t stamp = stepStamp_;
  for (std::size_t i = 0; i < count; ++i) {
    const RoutineState& routine = *routines_[i];
    // No frame check here: a wait set in this frame's routine phase ends at this frame's end,
    // while one set during this phase has a later stamp and stays for the next.
    if (!routine.finished && routine.waitStamp <= stamp && std::holds_alternative<WaitForEndOfFrame>(routine.wait)) {
      Resume(std::shared_ptr<RoutineState>(routines_[i]));
    }
  }
  RemoveEnded();
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& routine) { return !routine->finished; }));
}

void RoutineScheduler::RemoveEnded() {
  // erase_if keeps the remaining entries in their order, so the list stays in start order.
  std::erase_if(routines_, [](const auto& routine) { return routine->finished; });
}

}  // namespace stavo
