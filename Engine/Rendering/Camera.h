#pragma once
// An orthographic camera looking along +z; its rotation is not applied (the 2D scene never turns it). Screen points are in pixels with the origin lower-left;
// the screen size comes from the engine's screen facts.

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Scene/Component.h"

namespace stavo {

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

class Camera : public Component {
 public:
  // The first enabled camera on an active object tagged "MainCamera", else the first enabled one.
  static Camera* main();  // null when there is none

  float OrthographicSize() const { return orthographicSize_; }
  // Half the view height in world units; must be positive.
  void SetOrthographicSize(float size);

  // Overrides the engine's screen facts, for tests and off-screen use.
  void SetScreen(ScreenFacts screen) { screen_ = screen; }
  float Aspect() const;

  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The z of the result is the camera's z plus the point's z (the distance along the view).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  ScreenFacts ScreenSize() const;

  float orthographicSize_ = 5;
  std::optional<ScreenFacts> screen_;
};

}  // namespace stavo
