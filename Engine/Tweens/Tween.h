#pragma once
// One running tween: it waits out its delay, then drives its apply step with eased progress until
// its duration is over. Handles are shared: the runner drops its own once the tween ends.

#include <functional>
#include <memory>

#include "Engine/Scene/Ref.h"
#include "Engine/Tweens/Ease.h"

namespace stavo {

class Component;
class SceneObject;

enum class TweenTimeBase { Scaled, Unscaled };

// What a tween animates: the tween stops silently once it is destroyed; cancelling an object also
// cancels the tweens on its components.
struct TweenTarget {
  TweenTarget() = default;  // untargeted: lives until it completes or is cancelled
  TweenTarget(const SceneObject& object);
  TweenTarget(const Component& component);

  std::shared_ptr<const LifeToken> token;
  const LifeToken* owner = nullptr;
};

class Tween {
 public:
  // Receives eased progress; exactly 1 on the last step.
  using Apply = std::function<void(float progress)>;

  Tween(TweenTarget target, float duration, Apply apply);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetTimeBase(TweenTimeBase timeBase);
  // Replaces any completion set before.
  Tween& OnComplete(std::function<void()> completion);

  TweenTimeBase TimeBase() const { return timeBase_; }
  bool IsComplete() const { return complete_; }
  bool IsCancelled() const { return cancelled_; }
  bool IsRunning() const { return !complete_ && !cancelled_; }
  void Cancel() { cancelled_ = true; }
  bool Targets(const LifeToken& object) const;

  // Returns whether the tween still runs afterwards.
  bool Advance(float delta);

 private:
  TweenTarget target_;
  float duration_;
  Apply apply_;
  Ease ease_ = Ease::Linear;
  float delayLeft_ = 0.0f;
  float elapsed_ = 0.0f;
  TweenTimeBase timeBase_ = TweenTimeBase::Scaled;
  std::function<void()> completion_;
  bool complete_ = false;
  bool cancelled_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace stavo
