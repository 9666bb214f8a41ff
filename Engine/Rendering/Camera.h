#pragma once
// An orthographic camera looking along +z; its rotation is not applied (the 2D scene never turns it).
// Screen points are in pixels with the origin lower-left, over the camera's pixel rectangle: its
// viewport (fractions) of its target texture, or of the engine's screen when it has none. Enabled
// cameras without a target draw the screen in depth order every render phase; a camera with a target
// draws only when asked (Render).

#include <memory>
#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class RenderTexture;

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

enum class CameraClearFlags {
  // The viewport is filled with the background colour first.
  SolidColor,
  // Only depth is cleared: the 2D renderer keeps what is there.
  Depth,
  Nothing,
};

class Camera : public Component {
 public:
  // The first enabled camera on an active object tagged "MainCamera", else the first enabled one.
  static Camera* main();  // null when there is none

  float OrthographicSize() const { return orthographicSize_; }
  // Half the view height in world units; must be positive.
  void SetOrthographicSize(float size);

  // Lower depths draw first.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // Fractions of the target, from its lower left; (0, 0, 1, 1) is all of it.
  Rect rect() const { return viewport_; }
  void SetRect(Rect viewport) { viewport_ = viewport; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  // Overrides the engine's screen facts, for tests and off-screen use.
  void SetScreen(ScreenFacts screen) { screen_ = screen; }
  // Width over height of the view: the one set, else the pixel rectangle's.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  // The viewport in pixels of the target (or the screen), origin lower-left.
  Rect pixelRect() const;

  // Draws the camera's view once into its target texture; without one nothing happens.
  void Render();
  // Every setting of `other` (size, depth, background, clear flags, viewport, target, aspect, screen);
  // not its transform nor its enabled state.
  void CopyFrom(const Camera& other);

  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The z of the result is the camera's z plus the point's z (the distance along the view).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  ScreenFacts TargetSize() const;

  float orthographicSize_ = 5;
  float depth_ = 0;
  Color backgroundColor_ = Color::FromRgb8(49, 77, 121);
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Rect viewport_{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> targetTexture_;
  std::optional<float> aspect_;
  std::optional<ScreenFacts> screen_;
};

}  // namespace stavo
