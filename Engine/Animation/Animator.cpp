/*
 * Plays one state at a time out of the controller it owns. Advance either takes a trigger or bool
 * transition or moves the clip on, firing the events it passes and finishing the clip at its end.
 * Enter is the one way into a state after construction, and it raises a play counter by which
 * FireEvents notices that an event's receiver has switched states, so that its callers stop at
 * once. The current state is a pointer into the controller, so the controller's list of states
 * must stay unchanged while the animator lives.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {

// controller_ is declared before current_, so it is already filled when FindState searches it and
// the pointer refers to the member, not to the argument.
Animator::Animator(AnimatorController controller)
    : controller_(std::move(controller)), current_(controller_.FindState(controller_.defaultState)) {
  if (!current_) throw sys::ArgumentException("The animator's default state \"" + controller_.defaultState + "\" is not one of its states.");
}

void Animator::Play(std::string_view state) {
  const AnimatorState* found = controller_.FindState(state);
  if (!found) {
    Console::LogWarning("Animator.Play: state \"" + std::string(state) + "\" could not be found.");
    return;
  }
  Enter(*found);
}

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

const std::string& Animator::CurrentState(int layer) const {
  if (layer != 0) throw sys::ArgumentOutOfRangeException("An animator has only layer 0.");
  return current_->name;
}

float Animator::NormalizedTime() const {
  // A clip without length has no ratio to give, so it reads 0 until it has finished and 1
  // afterwards.
  if (current_->length <= 0.0f) return finished_ ? 1.0f : 0.0f;
  return time_ / current_->length;
}

// Speed 0 holds the clip still, but Advance still takes trigger and bool transitions.
void Animator::SetSpeed(float speed) {
  if (!std::isfinite(speed) || speed < 0.0f) {
    throw sys::ArgumentOutOfRangeException("An animator's speed must be a finite, non-negative number.");
  }
  speed_ = speed;
}

void Animator::Advance(float delta) {
  if (!std::isfinite(delta) || delta < 0.0f) {
    throw sys::ArgumentOutOfRangeException("An animator advances by a finite, non-negative delta.");
  }
  // A transition uses up the whole update: the delta is dropped, and the new state's events at
  // time 0 wait for the next Advance.
  if (TakeParameterTransition()) return;
  AdvanceClip(delta * speed_);
}

void Animator::AdvanceAutomatically(float scaledDelta, float unscaledDelta) {
  switch (updateMode_) {
    case AnimatorUpdateMode::Scaled: Advance(scaledDelta); break;
    case AnimatorUpdateMode::Unscaled: Advance(unscaledDelta); break;
    case AnimatorUpdateMode::Manual: break;
  }
}

void Animator::OnEnable() { Engine::Current().GetAnimators().Add(*this); }

void Animator::OnDisable() {
  if (Engine::Exists()) Engine::Current().GetAnimators().Remove(*this);
}

void Animator::Enter(const AnimatorState& state) {
  current_ = &state;
  time_ = 0.0f;
  fresh_ = true;
  finished_ = false;
  ++play_;
}

bool Animator::TakeParameterTransition() {
  for (const AnimatorTransition& transition : controller_.transitions) {
    const bool fromAny = transition.from == AnimatorController::kAnyState;
    if (!fromAny && transition.from != current_->name) continue;
    if (fromAny && transition.to == current_->name) continue;  // "Any" does not restart the state it leads to
    switch (transition.condition) {
      case AnimatorTransition::Condition::Trigger:
        if (const auto set = triggers_.find(transition.parameter); set != triggers_.end()) {
          // Only the trigger that is acted on is consumed; others stay set for later updates.
          triggers_.erase(set);
          Enter(*controller_.FindState(transition.to));
          return true;
        }
        break;
      case AnimatorTransition::Condition::Bool:
        // A bool that was never set reads as false, so a transition that needs false is taken
        // without any SetBool.
        if (GetBool(transition.parameter) == transition.boolValue) {
          Enter(*controller_.FindState(transition.to));
          return true;
        }
        break;
      case AnimatorTransition::Condition::ExitTime: break;
    }
  }
  return false;
}

void Animator::AdvanceClip(float delta) {
  if (finished_) return;
  const float length = current_->length;
  float from = time_;
  time_ += delta;
  // A looping clip of length 0 would never leave the loop below, so it is treated as a clip that
  // ends.
  if (current_->loop && length > 0.0f) {
    // One pass for each end reached. With length 0.5, time 0.4 and delta 0.7, time becomes 1.1:
    // the passes fire events after 0.4 up to 0.5, those at 0, those after 0 up to 0.5, and those
    // at 0 again. The remaining 0.1 is handled after the loop.
    while (time_ >= length) {
      // Returning at once matters: after a state change time_ belongs to the new state, and
      // subtracting this clip's length would make it negative.
      if (!FireEvents(from, length, fresh_)) return;
      fresh_ = false;
      time_ -= length;
      from = 0.0f;
      if (!FireEvents(0.0f, 0.0f, true)) return;  // events at the loop's start
    }
    // Cleared only if the play went on. Enter has set the flag for a new state, whose events at
    // time 0 would otherwise be skipped.
    if (FireEvents(from, time_, fresh_)) fresh_ = false;
    return;
  }
  if (time_ < length) {
    if (FireEvents(from, time_, fresh_)) fresh_ = false;
    return;
  }
  // Time past the end is dropped, not carried into the next state: at 0.4 of 0.5, a delta of 0.3
  // loses 0.2.
  time_ = length;
  // Events placed past the clip's end still belong to it and fire once, at its end.
  if (!FireEvents(from, std::numeric_limits<float>::infinity(), fresh_)) return;
  FinishClip();
}

// The range leaves out its start unless includeFrom is set, so an event at 0.5 fires in an update
// ending at 0.5 and not again in the one starting there. Events fire in the order they are listed,
// which need not be the order of their times.
bool Animator::FireEvents(float from, float to, bool includeFrom) {
  const std::uint64_t play = play_;
  for (const AnimationEvent& event : current_->events) {
    const bool passed = (includeFrom ? event.time >= from : event.time > from) && event.time <= to;
    if (!passed) continue;
    GetSceneObject().SendMessage(event.method);
    if (play != play_ || !IsAlive()) return false;  // the event started another state or destroyed us
  }
  return true;
}

void Animator::FinishClip() {
  for (const AnimatorTransition& transition : controller_.transitions) {
    if (transition.condition == AnimatorTransition::Condition::ExitTime && transition.from == current_->name) {
      Enter(*controller_.FindState(transition.to));
      return;
    }
  }
  if (current_->name != controller_.defaultState) {
    Enter(*controller_.FindState(controller_.defaultState));
    return;
  }
  // Reached only in the default state without an exit-time transition. The clip then stays at its
  // end until a parameter transition or Play enters a state.
  finished_ = true;
}

}  // namespace stavo
