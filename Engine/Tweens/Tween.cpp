/*
 * Carries one tween through its delay, its eased steps and its completion. The setters configure
 * it and return it for chaining; Advance then does all the work, and ends for good once the tween
 * is complete or cancelled.
 */
#include "Engine/Tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {
namespace {

float RequireSeconds(float seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    throw sys::ArgumentOutOfRangeException(std::string("A tween's ") + what + " must be a finite, non-negative number of seconds.");
  }
  return seconds;
}

}  // namespace

TweenTarget::TweenTarget(const SceneObject& object) : token(object.Token()), owner(token.get()) {}

// The token is the component's own, so the tween stops with the component, while the owner lets a
// cancel on the object find it. The owner is only compared, never dereferenced.
TweenTarget::TweenTarget(const Component& component)
    : token(component.Token()), owner(component.GetSceneObject().Token().get()) {}

Tween::Tween(TweenTarget target, float duration, Apply apply)
    : target_(std::move(target)), duration_(RequireSeconds(duration, "duration")), apply_(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delayLeft_ = RequireSeconds(seconds, "delay");
  return *this;
}

Tween& Tween::SetTimeBase(TweenTimeBase timeBase) {
  timeBase_ = timeBase;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> completion) {
  completion_ = std::move(completion);
  return *this;
}

bool Tween::Targets(const LifeToken& object) const {
  return target_.token.get() == &object || target_.owner == &object;
}

bool Tween::Advance(float delta) {
  if (!IsRunning()) return false;
  // Checked before the apply step, which may hold references into the target.
  if (target_.token && !target_.token->alive) {
    cancelled_ = true;
    return false;
  }
  // Time beyond the delay counts towards the tween: with 0.1 s of delay left, a 0.25 s step adds
  // 0.15 s. This must be computed before delayLeft_ shrinks.
  const float overDelay = std::max(0.0f, delta - delayLeft_);
  delayLeft_ = std::max(0.0f, delayLeft_ - delta);
  if (delayLeft_ > 0.0f) return true;
  elapsed_ += overDelay;
  // A zero duration is done at once, so the division below never sees zero.
  const bool done = elapsed_ >= duration_;
  apply_(done ? 1.0f : Evaluate(ease_, elapsed_ / duration_));
  // The apply step may have cancelled the tween, in which case the completion must not run.
  if (!done || cancelled_) return !cancelled_;
  complete_ = true;
  // Moved out before the call, so the completion may set a new one without destroying itself while
  // it runs.
  if (completion_) std::exchange(completion_, {})();
  return false;
}

}  // namespace stavo
