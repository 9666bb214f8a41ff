/*
 * Builds tweens from pairs of read and write steps and hands them to the current engine's runner
 * through Start. Apart from Value, which is given both ends, the tweens here read their start
 * value from the target on their first step. The steps hold a reference to the object's transform,
 * which is why the object is also passed as the tween's target: a tween checks that its target is
 * alive before it applies anything.
 */
#include "Engine/Tweens/Tweens.h"

#include <optional>
#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace stavo {
namespace {

// Reads the start value on the first step, after any delay, so a tween begins where the target is then.
template <class Value>
Tween::Apply Towards(std::function<Value()> read, std::function<void(Value)> write, Value to) {
  // The start value lives inside the closure, which is mutable so that the first step can fill it
  // in; later steps reuse it.
  return [read = std::move(read), write = std::move(write), to, from = std::optional<Value>()](float p) mutable {
    if (!from) from = read();
    write(LerpExact(*from, to, p));
  };
}

// Polls the tween instead of using its completion, so a cancelled tween ends the wait too. Holding
// the handle keeps the tween readable after the runner has dropped it.
class CompletionWait final : public CustomWait {
 public:
  explicit CompletionWait(TweenHandle tween) : tween_(std::move(tween)) {}
  bool KeepWaiting() override { return tween_->IsRunning(); }

 private:
  TweenHandle tween_;
};

}  // namespace

TweenHandle Tweens::Start(TweenTarget target, float duration, Tween::Apply apply) {
  // The Tween constructor throws on a negative or non-finite duration, so a bad tween never
  // reaches the runner.
  return Engine::Current().GetTweens().Add(std::make_shared<Tween>(std::move(target), duration, std::move(apply)));
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onStep, TweenTarget target) {
  return Start(std::move(target), duration,
               [from, to, onStep = std::move(onStep)](float p) { onStep(LerpExact(from, to, p)); });
}

TweenHandle Tweens::Move(SceneObject& object, Vector3 to, float duration) {
  Transform& transform = object.GetTransform();
  return Start(object, duration,
               Towards<Vector3>([&transform] { return transform.Position(); },
                                [&transform](Vector3 v) { transform.SetPosition(v); }, to));
}

TweenHandle Tweens::LocalMove(SceneObject& object, Vector3 to, float duration) {
  Transform& transform = object.GetTransform();
  return Start(object, duration,
               Towards<Vector3>([&transform] { return transform.LocalPosition(); },
                                [&transform](Vector3 v) { transform.SetLocalPosition(v); }, to));
}

TweenHandle Tweens::LocalMoveY(SceneObject& object, float to, float duration) {
  Transform& transform = object.GetTransform();
  return Start(object, duration, Towards<float>([&transform] { return transform.LocalPosition().y; },
                                                [&transform](float y) {
                                                  // Re-reads the position on each step so that only y
                                                  // is overwritten; x and z keep whatever other code
                                                  // or another tween gave them meanwhile.
                                                  Vector3 position = transform.LocalPosition();
                                                  position.y = y;
                                                  transform.SetLocalPosition(position);
                                                },
                                                to));
}

TweenHandle Tweens::Scale(SceneObject& object, Vector3 to, float duration) {
  Transform& transform = object.GetTransform();
  return Start(object, duration,
               Towards<Vector3>([&transform] { return transform.LocalScale(); },
                                [&transform](Vector3 v) { transform.SetLocalScale(v); }, to));
}

// Interpolates the plain numbers and does not look for the shorter way round: from a z read as 350
// to a target of 10, the halfway value is 180, not 0.
TweenHandle Tweens::LocalRotateZ(SceneObject& object, float toDegrees, float duration) {
  Transform& transform = object.GetTransform();
  return Start(object, duration, Towards<float>([&transform] { return transform.LocalEulerAngles().z; },
                                                [&transform](float z) {
                                                  // Only z is replaced; x and y are taken afresh from
                                                  // the transform at each step.
                                                  Vector3 euler = transform.LocalEulerAngles();
                                                  euler.z = z;
                                                  transform.SetLocalEulerAngles(euler);
                                                },
                                                toDegrees));
}

// As LocalRotateZ, but reading and writing the world angles, so `toDegrees` does not depend on the
// parent's rotation.
TweenHandle Tweens::RotateZ(SceneObject& object, float toDegrees, float duration) {
  Transform& transform = object.GetTransform();
  return Start(object, duration, Towards<float>([&transform] { return transform.EulerAngles().z; },
                                                [&transform](float z) {
                                                  Vector3 euler = transform.EulerAngles();
                                                  euler.z = z;
                                                  transform.SetEulerAngles(euler);
                                                },
                                                toDegrees));
}

// An object's token matches tweens on the object itself and, through their owner, those on its
// components.
void Tweens::Cancel(const SceneObject& object) { Engine::Current().GetTweens().CancelOn(*object.Token()); }

// A component's token matches only tweens started on that component; others on the same object go
// on.
void Tweens::Cancel(const Component& component) { Engine::Current().GetTweens().CancelOn(*component.Token()); }

// The handle must not be null. For a tween that has already ended, the wait is over at its first
// check.
std::shared_ptr<CustomWait> Tweens::WaitUntilComplete(const TweenHandle& tween) {
  // Drops any completion set earlier, so it will not run when the tween ends.
  tween->OnComplete({});
  return std::make_shared<CompletionWait>(tween);
}

}  // namespace stavo
