#pragma once
// Turns touches into selection, drags and release of the scene's Selectables. Each frame a touch that
// began is cast along the camera ray, unless it lands on a UI raycast target (the UI takes it); a free,
// enabled Selectable under it is followed by a frame routine until its finger lifts, is canceled,
// disappears or the input is switched off. While any finger is followed no new touch is looked at.

#include <memory>
#include <optional>
#include <utility>

#include "Engine/Core/Math.h"
#include "Engine/Input/Touch.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Shell/Menus/IInputSwitch.h"

namespace Plovix::Game::InputSystem {

class InputManager final : public stavo::Component, public Shell::MenuSystem::IInputSwitch {
 public:
  // Off: nothing new is detected and a followed finger is released in its loop's next frame.
  bool isEnabled() const override { return isEnabled_; }
  void SetIsEnabled(bool enabled) override { isEnabled_ = enabled; }

  // The scene camera for the ray casts and the drag positions; without one nothing is detected.
  stavo::Ref<stavo::Camera> camera() const { return camera_; }
  void SetCamera(stavo::Ref<stavo::Camera> camera) { camera_ = std::move(camera); }

  // How far along the camera ray a collider is found.
  float raycastDistance() const { return raycastDistance_; }
  void SetRaycastDistance(float distance) { raycastDistance_ = distance; }

  bool isTrackingFinger() const { return *followedFingers_ > 0; }

 protected:
  void Update() override;

 private:
  enum class HitKind { Nothing, Blocking, Free };
  struct TouchHit {
    HitKind kind = HitKind::Nothing;
    stavo::Ref<Selectable> selectable;
  };

  TouchHit HitUnder(stavo::Vector2 screenPoint) const;
  // The followed finger's touch of this frame; none when the list is empty, the input is off or the
  // finger is gone.
  std::optional<stavo::Touch> TouchOf(int fingerID) const;
  stavo::Routine SelectionLoop(stavo::Ref<Selectable> selectable, int fingerID);

  bool isEnabled_ = true;
  stavo::Ref<stavo::Camera> camera_;
  float raycastDistance_ = 100;
  // Loops running; two fingers that touch two pieces in one frame are followed together. Shared with
  // the loops, which count themselves out however they end (a handler that throws, a stopped host).
  std::shared_ptr<int> followedFingers_ = std::make_shared<int>(0);
};

}  // namespace Plovix::Game::InputSystem
