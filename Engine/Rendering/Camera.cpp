/*
 * Converts points between screen pixels, viewport fractions and world units, and picks the camera
 * that counts as the main one. The size of the target feeds the pixel rectangle, which gives the
 * default aspect and, with the orthographic size, the scale of each conversion. Nothing derived is
 * stored, so a new target, viewport or screen takes effect on the next call.
 */
#include "Engine/Rendering/Camera.h"

#include <stdexcept>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace stavo {

Camera* Camera::main() {
  // Kept only as the fallback: a later enabled camera with the tag still wins.
  Camera* firstEnabled = nullptr;
  for (const Ref<Camera>& camera : Engine::Current().GetWorld().FindObjectsOfType<Camera>()) {
    if (!camera->IsEnabled()) continue;
    if (camera->GetSceneObject().Tag() == "MainCamera") return camera.Get();
    if (firstEnabled == nullptr) firstEnabled = camera.Get();
  }
  return firstEnabled;
}

void Camera::SetOrthographicSize(float size) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(size > 0)) throw std::invalid_argument("The orthographic size must be positive.");
  orthographicSize_ = size;
}

ScreenFacts Camera::TargetSize() const {
  // A target texture takes precedence over the screen given to SetScreen.
  if (targetTexture_) return {targetTexture_->width(), targetTexture_->height(), 0};
  return screen_ ? *screen_ : Engine::Current().GetScreen();
}

Rect Camera::pixelRect() const {
  const ScreenFacts size = TargetSize();
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

float Camera::Aspect() const {
  if (aspect_) return *aspect_;
  const Rect pixels = pixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

void Camera::Render() {
  if (targetTexture_) RenderCamera(*this, targetTexture_->surface());
}

void Camera::CopyFrom(const Camera& other) {
  orthographicSize_ = other.orthographicSize_;
  depth_ = other.depth_;
  backgroundColor_ = other.backgroundColor_;
  clearFlags_ = other.clearFlags_;
  viewport_ = other.viewport_;
  // The texture is shared, not duplicated: both cameras then draw into the same surface.
  targetTexture_ = other.targetTexture_;
  aspect_ = other.aspect_;
  screen_ = other.screen_;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 centre = GetTransform().Position();
  const float halfHeight = orthographicSize_;
  const float halfWidth = orthographicSize_ * Aspect();
  // Fractions 0 to 1 become -1 to 1 about the centre: with size 5 and aspect 2, viewport (1, 0.5)
  // lies 10 units right of the centre and level with it.
  return {centre.x + (viewport.x * 2 - 1) * halfWidth, centre.y + (viewport.y * 2 - 1) * halfHeight,
          centre.z + viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect pixels = pixelRect();
  // A zero-sized view maps everything to the view centre instead of dividing by zero.
  const float width = pixels.width > 0 ? pixels.width : 1.0f;
  const float height = pixels.height > 0 ? pixels.height : 1.0f;
  return ViewportToWorldPoint({(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Rect pixels = pixelRect();
  const Vector3 centre = GetTransform().Position();
  const float halfWidth = orthographicSize_ * Aspect();
  // Undoes ViewportToWorldPoint: the centre gives 0.5, and a point halfWidth to its right gives 1.
  const float viewportX = (world.x - centre.x) / (2 * halfWidth) + 0.5f;
  const float viewportY = (world.y - centre.y) / (2 * orthographicSize_) + 0.5f;
  return {pixels.x + viewportX * pixels.width, pixels.y + viewportY * pixels.height, world.z - centre.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // Zero depth starts the ray in the camera's own z plane, whatever z the caller passed.
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
  return {origin, {0, 0, 1}};
}

}  // namespace stavo
