#pragma once
// Starting, cancelling and awaiting tweens on the running engine. Tweens use scaled game time unless
// their time base is set to unscaled; the ease is linear unless set. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Engine/Core/Math.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Tweens/Tween.h"

namespace stavo {

class SceneObject;

class Tweens {
 public:
  // From → to; the step callback sees every value, the last one exactly `to`.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onStep,
                           TweenTarget target = {});
  static TweenHandle Move(SceneObject& object, Vector3 to, float duration);
  static TweenHandle LocalMove(SceneObject& object, Vector3 to, float duration);
  static TweenHandle LocalMoveY(SceneObject& object, float to, float duration);
  static TweenHandle Scale(SceneObject& object, Vector3 to, float duration);
  // About the view axis; the exact local Euler angle is set at the end.
  static TweenHandle LocalRotateZ(SceneObject& object, float toDegrees, float duration);
  static TweenHandle RotateZ(SceneObject& object, float toDegrees, float duration);

  // Any colour with float members r, g, b, a, read and written through the target's accessors.
  template <class ColorT>
  static TweenHandle Color(TweenTarget target, std::function<ColorT()> get, std::function<void(ColorT)> set,
                           ColorT to, float duration);
  // Only the alpha changes; the other channels keep what the target has at each step.
  template <class ColorT>
  static TweenHandle Alpha(TweenTarget target, std::function<ColorT()> get, std::function<void(ColorT)> set,
                           float to, float duration);

  // Every tween on the object or its components; their completions do not run.
  static void Cancel(const SceneObject& object);
  static void Cancel(const Component& component);

  // A routine wait that ends when the tween completes or stops; replaces the tween's completion.
  static std::shared_ptr<CustomWait> WaitUntilComplete(const TweenHandle& tween);

 private:
  static TweenHandle Start(TweenTarget target, float duration, Tween::Apply apply);
};

// Exactly `to` at progress 1, so a finished tween leaves the target value unrounded.
inline float LerpExact(float from, float to, float progress) { return progress >= 1.0f ? to : from + (to - from) * progress; }
inline Vector3 LerpExact(Vector3 from, Vector3 to, float progress) {
  return {LerpExact(from.x, to.x, progress), LerpExact(from.y, to.y, progress), LerpExact(from.z, to.z, progress)};
}

template <class ColorT>
TweenHandle Tweens::Color(TweenTarget target, std::function<ColorT()> get, std::function<void(ColorT)> set, ColorT to,
                          float duration) {
  std::optional<ColorT> from;
  return Start(std::move(target), duration, [get = std::move(get), set = std::move(set), to, from](float p) mutable {
    if (!from) from = get();
    ColorT value = *from;
    value.r = LerpExact(from->r, to.r, p);
    value.g = LerpExact(from->g, to.g, p);
    value.b = LerpExact(from->b, to.b, p);
    value.a = LerpExact(from->a, to.a, p);
    set(value);
  });
}

template <class ColorT>
TweenHandle Tweens::Alpha(TweenTarget target, std::function<ColorT()> get, std::function<void(ColorT)> set, float to,
                          float duration) {
  std::optional<float> from;
  return Start(std::move(target), duration, [get = std::move(get), set = std::move(set), to, from](float p) mutable {
    ColorT value = get();
    if (!from) from = value.a;
    value.a = LerpExact(*from, to, p);
    set(value);
  });
}

}  // namespace stavo
