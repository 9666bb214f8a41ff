/*
 * Finds the box colliders under a point by testing those the world returns, so the cost grows with
 * their number. OverlapPointAll tests each enabled one, MakeHit reads its drawing order from the
 * sprite renderer on the same object, and the sort puts the topmost first. GetRayIntersection
 * takes the front of that list.
 */
#include "Engine/Physics2D/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace stavo {
namespace {

struct Hit {
  Ref<BoxCollider2D> collider;
  int layer;
  int order;
  std::size_t age;  // creation position; larger is newer
};

Hit MakeHit(const Ref<BoxCollider2D>& collider, std::size_t age) {
  const Ref<SpriteRenderer> renderer = collider->GetSceneObject().GetComponent<SpriteRenderer>();
  if (!renderer) return {collider, 0, 0, age};
  return {collider, renderer->SortingLayerIndex(), renderer->SortingOrder(), age};
}

}  // namespace

std::vector<Ref<BoxCollider2D>> Physics2D::OverlapPointAll(Vector2 point) {
  const std::vector<Ref<BoxCollider2D>> colliders = Engine::Current().GetWorld().FindObjectsOfType<BoxCollider2D>();
  std::vector<Hit> hits;
  for (std::size_t age = 0; age < colliders.size(); ++age) {
    const Ref<BoxCollider2D>& collider = colliders[age];
    if (collider->IsEnabled() && collider->OverlapPoint(point)) hits.push_back(MakeHit(collider, age));
  }
  // Ties on layer and order fall to age, which is unique, so equal keys cannot occur and the
  // result is fixed: layer 1, order 0 comes before layer 0, order 9.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::tie(a.layer, a.order, a.age) > std::tie(b.layer, b.order, b.age);
  });
  std::vector<Ref<BoxCollider2D>> ordered;
  ordered.reserve(hits.size());
  for (const Hit& hit : hits) ordered.push_back(hit.collider);
  return ordered;
}

Ref<BoxCollider2D> Physics2D::GetRayIntersection(const Ray& ray) {
  std::vector<Ref<BoxCollider2D>> hits = OverlapPointAll({ray.origin.x, ray.origin.y});
  if (hits.empty()) return nullptr;
  return hits.front();
}

}  // namespace stavo
