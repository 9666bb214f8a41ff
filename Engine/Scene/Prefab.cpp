/*
 * Makes each instance by creating a root object, placing it and running the stored builder on it.
 */
#include "Engine/Scene/Prefab.h"

#include <stdexcept>

#include "Engine/Scene/World.h"

namespace stavo {

Prefab::Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {
  if (!builder_) throw std::invalid_argument("A prefab needs a builder.");
}

Ref<SceneObject> Prefab::Instantiate(World& world, Vector3 position, Vector3 eulerAngles, Transform* parent) const {
  Ref<SceneObject> root = world.CreateObject(name_);
  Transform& transform = root->GetTransform();
  // Parenting comes before placement, so the world position and angles are set under the final
  // parent.
  if (parent != nullptr) transform.SetParent(parent, false);
  transform.SetPosition(position);
  transform.SetEulerAngles(eulerAngles);
  builder_(*root);
  return root;
}

}  // namespace stavo
