/*
 * Walks the scene depth first from each root, collects the sprites to draw and sorts them back to
 * front. The walk also numbers the active objects, which settles ties in the sort.
 */
#include "Engine/Rendering/SpriteDrawOrder.h"

#include <algorithm>
#include <tuple>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace stavo {
namespace {

void CollectBelow(const Transform& transform, std::vector<SpriteDrawItem>& items, int& index) {
  const SceneObject& object = transform.GetSceneObject();
  // An inactive object ends the walk for everything below it.
  if (!object.ActiveInHierarchy()) return;
  if (const auto renderer = object.GetComponent<SpriteRenderer>()) {
    if (renderer->IsActiveAndEnabled() && renderer->sprite()) {
      items.push_back({renderer.Get(), renderer->SortingLayerIndex(), renderer->SortingOrder(),
                       transform.Position().z, index});
    }
  }
  // Counts objects without a renderer too, and parents before children, so a child that ties with
  // its parent draws above it.
  ++index;
  for (const Transform* child : transform.Children()) CollectBelow(*child, items, index);
}

}  // namespace

void CollectSpriteDraws(const World& world, std::vector<SpriteDrawItem>& items) {
  items.clear();
  int index = 0;
  for (const auto& root : world.RootObjects()) CollectBelow(root->GetTransform(), items, index);
  std::sort(items.begin(), items.end(), [](const SpriteDrawItem& a, const SpriteDrawItem& b) {
    // The z values are swapped to put greater z first. Hierarchy indices are unique, so the
    // unstable std::sort still gives the same order every frame.
    return std::tie(a.layer, a.order, b.z, a.hierarchyIndex) < std::tie(b.layer, b.order, a.z, b.hierarchyIndex);
  });
}

}  // namespace stavo
