#include "Engine/Rendering/Camera.h"

#include <stdexcept>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace stavo {

Camera* Camera::main() {
  Camera* firstEnabled = nullptr;
  for (const Ref<Camera>& camera : Engine::Current().GetWorld().FindObjectsOfType<Camera>()) {
    if (!camera->IsEnabled()) continue;
    if (camera->GetSceneObject().Tag() == "MainCamera") return camera.Get();
    if (firstEnabled == nullptr) firstEnabled = camera.Get();
  }
  return firstEnabled;
}

void Camera::SetOrthographicSize(float size) {
  if (!(size > 0)) throw std::invalid_argument("The orthographic size must be positive.");
  orthographicSize_ = size;
}

ScreenFacts Camera::ScreenSize() const { return screen_ ? *screen_ : Engine::Current().GetScreen(); }

float Camera::Aspect() const {
  const ScreenFacts screen = ScreenSize();
  return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 centre = GetTransform().Position();
  const float halfHeight = orthographicSize_;
  const float halfWidth = orthographicSize_ * Aspect();
  return {centre.x + (viewport.x * 2 - 1) * halfWidth, centre.y + (viewport.y * 2 - 1) * halfHeight,
          centre.z + viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const ScreenFacts size = ScreenSize();
  // A zero-sized screen maps everything to the view centre instead of dividing by zero.
  const float width = size.width > 0 ? static_cast<float>(size.width) : 1.0f;
  const float height = size.height > 0 ? static_cast<float>(size.height) : 1.0f;
  return ViewportToWorldPoint({screen.x / width, screen.y / height, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const ScreenFacts size = ScreenSize();
  const Vector3 centre = GetTransform().Position();
  const float halfWidth = orthographicSize_ * Aspect();
  const float viewportX = (world.x - centre.x) / (2 * halfWidth) + 0.5f;
  const float viewportY = (world.y - centre.y) / (2 * orthographicSize_) + 0.5f;
  return {viewportX * static_cast<float>(size.width), viewportY * static_cast<float>(size.height),
          world.z - centre.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
  return {origin, {0, 0, 1}};
}

}  // namespace stavo
