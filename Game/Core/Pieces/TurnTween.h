#pragma once
// A turn about the view axis to a world angle, the short way round, ending on the exact angle: the
// engine's rotate tween interpolates the angle numerically, so 270° → 180° would otherwise spin 450°.

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tween.h"

namespace Plovix::Game::TurnTween {

// Linear; at the end the world Euler angles are set to (x, y, `degrees`) exactly.
stavo::TweenHandle To(stavo::SceneObject& object, float degrees, float seconds);

}  // namespace Plovix::Game::TurnTween
