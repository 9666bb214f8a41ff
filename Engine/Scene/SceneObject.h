#pragma once
// An object of the scene: a name (duplicates allowed), an active flag, layer, tag and hide flags,
// a transform in the object tree and an ordered list of components. The engine's World owns it;
// code refers to it through Ref<SceneObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/HideFlags.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SendMessageOptions.h"
#include "Engine/Scene/Transform.h"

namespace stavo {

class World;

class SceneObject final : public EngineObject {
 public:
  static constexpr int kDefaultLayer = 0;
  static constexpr int kUiLayer = 5;
  static constexpr std::string_view kUntagged = "Untagged";

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Delivers Awake (first activation), OnEnable and OnDisable to the components of every object whose
  // activity in the hierarchy changes; deactivation ends the routines those components host.
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  HideFlags GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

  // Marked by Engine::DontDestroyOnLoad. Scene loads keep every tree whose top-level object is marked.
  bool IsPersistent() const { return persistent_; }
  // True from a deferred Destroy of this object or an ancestor until the destruction phase.
  bool IsPendingDestroy() const;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return world_; }
  // Creation order among all objects and components of the engine.
  std::uint64_t CreationIndex() const { return creationIndex_; }

  // Constructs a T with `args` and attaches it. Awake and OnEnable run inside this call when the object is
  // active (Awake waits for the first activation otherwise); Start runs in a later Start phase.
  // Throws ThreadAffinityError off the main thread or from inside another component's construction.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);

  // The first component that is a T (a concrete type or any base or interface of one).
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // This object, then its descendants depth first in child order. Objects inactive in the hierarchy
  // are skipped unless `includeInactive`.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  std::size_t ComponentCount() const { return components_.size(); }

  // Calls the handler registered under `message` on every component of this object, in component order.
  // Nothing is delivered to an object inactive in the hierarchy. With RequireReceiver, a message nobody
  // handles is a console error. True when some component handled it.
  bool SendMessage(std::string_view message, const sys::Object& value = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  // Holds the checks and the bookkeeping around a component's constructor.
  class ComponentConstruction {
   public:
    explicit ComponentConstruction(SceneObject& owner);
    ~ComponentConstruction();
    ComponentConstruction(const ComponentConstruction&) = delete;
    ComponentConstruction& operator=(const ComponentConstruction&) = delete;

   private:
    World& world_;
  };

  SceneObject(World& world, std::string name, std::uint64_t creationIndex);
  void Adopt(std::unique_ptr<Component> component);

  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive, bool firstOnly) const;

  World& world_;
  std::string name_;
  std::uint64_t creationIndex_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_{kUntagged};
  int layer_ = kDefaultLayer;
  HideFlags hideFlags_ = HideFlags::None;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool pendingDestroy_ = false;
  bool destroying_ = false;
};

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  std::unique_ptr<T> component;
  {
    ComponentConstruction construction(*this);
    component = std::make_unique<T>(std::forward<Args>(args)...);
  }
  T& added = *component;
  Adopt(std::move(component));
  return Ref<T>(added);
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) {
      return Ref<T>(match, component->Token());
    }
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) {
      found.emplace_back(match, component->Token());
    }
  }
  return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) {
      found.emplace_back(match, component->Token());
      if (firstOnly) return;
    }
  }
  for (const Transform* child : transform_.Children()) {
    child->GetSceneObject().CollectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? Ref<T>() : found.front();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* at = &transform_; at != nullptr; at = at->Parent()) {
    const SceneObject& object = at->GetSceneObject();
    if (!includeInactive && !object.activeInHierarchy_) continue;
    if (auto match = object.GetComponent<T>()) return match;
  }
  return {};
}

}  // namespace stavo
