#include "Engine/Physics2D/ColliderTap.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {

void ColliderTap::Update() {
  // Looking up the camera walks every component: only a frame with a new touch pays for it.
  const Camera* camera = nullptr;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (touch.phase != TouchPhase::Began) continue;
    if (camera == nullptr) camera = Camera::main();
    if (camera == nullptr) return;
    const Ref<BoxCollider2D> hit =
        Physics2D::GetRayIntersection(camera->ScreenPointToRay({touch.position.x, touch.position.y, 0}));
    if (hit && &hit->GetSceneObject() == &GetSceneObject()) {
      OnTapped.Raise();
      return;
    }
  }
}

}  // namespace stavo
