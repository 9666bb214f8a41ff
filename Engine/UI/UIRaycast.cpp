/*
 * Reads the lists of CollectUIDraws from the back, so the first match is the topmost element. The
 * overlay list is searched first, then one list for each eligible camera from the greatest depth
 * down, and the search ends at the first hit.
 */
#include "Engine/UI/UIRaycast.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/UIDrawList.h"

namespace stavo {
namespace {

bool IsTarget(const UIDrawEntry& entry) {
  // A graphic decides alone: with raycastTarget off, a button on the same object does not make it
  // a target.
  if (entry.graphic != nullptr) return entry.graphic->raycastTarget();
  const SceneObject& object = *entry.object;
  if (const auto button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled()) return true;
  for (const auto& handler : object.GetComponents<IPointerClickHandler>()) {
    if (const auto* component = dynamic_cast<const Component*>(handler.Get()); component && component->IsActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

std::optional<UIRaycastHit> TopIn(const std::vector<UIDrawEntry>& entries, Vector2 point) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (!entry->blocksRaycasts || !entry->rect.Contains(point) || !entry->clip.Contains(point)) continue;
    // A target that is not interactable still ends the search and so shields what lies under it;
    // an element that is no target lets the point through.
    if (IsTarget(*entry)) return UIRaycastHit{const_cast<SceneObject*>(entry->object), entry->interactable};
  }
  return std::nullopt;
}

}  // namespace

UIRaycastHit UIRaycast::TopTargetAt(Vector2 screenPoint) {
  std::vector<UIDrawEntry> entries;
  CollectUIDraws(nullptr, entries);
  if (auto hit = TopIn(entries, screenPoint)) return *hit;
  std::vector<Ref<Camera>> cameras = Engine::Current().FindObjectsOfType<Camera>();
  // A camera with a target texture does not draw to the screen, so a screen point cannot lie on
  // its canvases.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsActiveAndEnabled() || camera->targetTexture(); });
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
  // The camera drawn last is on top.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    CollectUIDraws(camera->Get(), entries);
    if (auto hit = TopIn(entries, screenPoint)) return *hit;
  }
  return {};
}

}  // namespace stavo
