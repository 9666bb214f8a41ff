#pragma once
// A template (prefab) defined in code: a name and a builder that fills a fresh root object with its
// components and children. Every instance is built anew, so references between a template's parts
// point into that instance, and data assets the builder copies from Assets/ belong to that instance.
// The root is parented and placed before the builder runs, so Awake already sees the placement.

#include <functional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {

class World;

class Prefab {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  // Throws std::invalid_argument for an empty builder.
  Prefab(std::string name, Builder builder);

  const std::string& Name() const { return name_; }

  // A new instance named like the template, at a world position and Euler rotation (degrees),
  // under `parent` when given.
  Ref<SceneObject> Instantiate(World& world, Vector3 position, Vector3 eulerAngles,
                               Transform* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace stavo
