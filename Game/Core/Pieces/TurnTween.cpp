/*
 * Replaces the target angle by its equivalent nearest to the current one, tweens to that, and
 * writes the requested angle itself on completion.
 */
#include "Game/Core/Pieces/TurnTween.h"

#include <cmath>

#include "Engine/Tweens/Tweens.h"

namespace Plovix::Game::TurnTween {
namespace {

// The signed difference from `from` to `to` in (-180, 180].
float ShortestDelta(float from, float to) {
  // fmod keeps the sign of the difference and stays within 360 either way, so one correction is
  // enough: from 0 to 270 gives 270, then -90.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta;
}

}  // namespace

stavo::TweenHandle To(stavo::SceneObject& object, float degrees, float seconds) {
  stavo::Transform& transform = object.GetTransform();
  const float from = transform.EulerAngles().z;
  stavo::TweenHandle turn = stavo::Tweens::RotateZ(object, from + ShortestDelta(from, degrees), seconds);
  turn->OnComplete([&transform, degrees] {
    stavo::Vector3 euler = transform.EulerAngles();
    euler.z = degrees;
    transform.SetEulerAngles(euler);
  });
  return turn;
}

}  // namespace Plovix::Game::TurnTween
