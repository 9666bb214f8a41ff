#pragma once
// Every scene object of one engine, in creation order, and the life cycle of their components:
// creation, activation, the per-frame Start/Update/LateUpdate passes, application events, and
// destruction (deferred to the destruction phase, delayed, or immediate).
//
// Destroying a set of objects runs two passes in the set's order, children before their parents within
// one tree: first OnDisable for every enabled component, then OnDestroy for every awakened one. Handles
// report the objects dead from then on; their memory is released at the end of the frame, so code that
// is still running on a destroyed component (an Update that destroyed its own object) stays safe.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UpdateOrder.h"

namespace stavo {

class RoutineScheduler;
class TimeKeeper;

// Every component of one type among a world's components, kept by a caller that looks for them every
// frame: the type of a component never changes, so the world walks all of its components again only
// after one joined or left the list.
template <class T>
struct KeptComponentsOfType {
  // 0: never walked; the world's versions start at 1.
  std::uint64_t listVersion = 0;
  std::vector<std::pair<Component*, T*>> all;
};

class World {
 public:
  World(RoutineScheduler& routines, const TimeKeeper& time);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Releases every object without callbacks (an orderly end runs Teardown first).
  ~World();

  // A new active top-level object. Throws ThreadAffinityError off the main thread or while a component
  // is being constructed.
  Ref<SceneObject> CreateObject(std::string name);

  // The first object in creation order with this name that is active in the hierarchy and not hidden.
  Ref<SceneObject> Find(std::string_view name) const;
  // The first component in creation order that is a T, on an object active in the hierarchy and not hidden.
  template <class T>
  Ref<T> FindObjectOfType() const;
  template <class T>
  std::vector<Ref<T>> FindObjectsOfType() const;
  // The same, taking the components of type T from `kept` while no component joined or left since it
  // was filled.
  template <class T>
  std::vector<Ref<T>> FindObjectsOfType(KeptComponentsOfType<T>& kept) const;
  // Top-level objects that are not hidden, in creation order.
  std::vector<Ref<SceneObject>> RootObjects() const;
  std::size_t ObjectCount() const;

  // Deferred to this frame's destruction phase; the object stays usable until then. Repeated calls and
  // calls for an object that is already gone do nothing. Throw ThreadAffinityError like CreateObject.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // After `seconds` of scaled time, in the destruction phase of the frame in which they have passed.
  void Destroy(SceneObject& object, float seconds);
  void DestroyImmediate(SceneObject& object);
  void DestroyImmediate(Component& component);
  void MarkPersistent(SceneObject& object) { object.persistent_ = true; }

  // --- frame loop phases
  void RunStartPhase();
  void RunUpdatePhase();
  void RunLateUpdatePhase();
  void RunDestructionPhase();
  // To every enabled component of an active object, in creation order.
  void DeliverPause(bool paused);
  void DeliverFocus(bool focused);
  void DeliverQuit();

  // --- scene changes and shutdown
  // Destroys every top-level object (with its tree) that is neither persistent nor kept by its hide flags.
  void UnloadScene();
  // Destroys every object, persistent and hidden ones included.
  void Teardown();
  // While a scene is being built, Awake and OnEnable wait, so that every object of the scene exists
  // before the first of them wakes; EndSceneBuild delivers them in creation order.
  void BeginSceneBuild();
  void EndSceneBuild();
  // Frees the memory of destroyed objects; only at points where no callback is running.
  void ReleaseDestroyed();

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  template <class Callback>
  void Invoke(Component& component, Callback&& callback);
  template <class Callback>
  void DeliverToEnabled(Callback&& callback);

  void RequireMainThreadOutsideConstruction(std::string_view operation) const;
  std::uint64_t NextCreationIndex() { return nextCreationIndex_++; }
  void Register(Component& component);
  // Brings the component's Awake/OnEnable/OnDisable state in line with its object and enabled flag.
  void Reconcile(Component& component);
  void ReconcileObject(SceneObject& object);
  void RefreshActivity(SceneObject& object);
  void SetUpdatePriority(Component& component, int priority);
  void StopRoutinesOf(const SceneObject& object);

  void DestroyTrees(const std::vector<SceneObject*>& roots);
  void CollectForDestruction(SceneObject& object, std::vector<Ref<SceneObject>>& order);
  void CollectActivityChanges(SceneObject& object, bool parentActive, std::vector<Ref<SceneObject>>& changed);
  void DestroyComponentNow(Component& component);
  void Release(SceneObject& object);
  void Unregister(Component& component);
  // Alive, on an object active in the hierarchy and not hidden: what the lookups find.
  static bool IsFound(const Component& component) {
    if (!component.IsAlive()) return false;
    const SceneObject& object = component.GetSceneObject();
    return object.ActiveInHierarchy() && !IsHidden(object.GetHideFlags());
  }
  void ReleaseWithoutCallbacks();
  std::vector<SceneObject*> TopLevelObjects(bool includeKept) const;

  struct DelayedDestroy {
    Ref<SceneObject> object;
    double dueTime;
  };

  RoutineScheduler& routines_;
  const TimeKeeper& time_;
  std::uint64_t nextCreationIndex_ = 1;
  int constructionDepth_ = 0;
  int sceneBuildDepth_ = 0;

  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order, destroyed ones until released
  std::vector<Component*> components_;                 // creation order, destroyed ones until released
  std::uint64_t componentListVersion_ = 1;             // renewed whenever components_ gains or loses one
  bool hasReleased_ = false;
  UpdateOrder updateOrder_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startBatch_;
  std::vector<Ref<Component>> deferredWake_;
  std::vector<Ref<SceneObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<DelayedDestroy> delayed_;
  std::vector<std::unique_ptr<Component>> releasedComponents_;  // destroyed alone, their object lives on
};

template <class T>
Ref<T> World::FindObjectOfType() const {
  for (Component* component : components_) {
    if (!IsFound(*component)) continue;
    if (auto* match = dynamic_cast<T*>(component)) return Ref<T>(match, component->Token());
  }
  return {};
}

template <class T>
std::vector<Ref<T>> World::FindObjectsOfType() const {
  std::vector<Ref<T>> found;
  for (Component* component : components_) {
    if (!IsFound(*component)) continue;
    if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match, component->Token());
  }
  return found;
}

template <class T>
std::vector<Ref<T>> World::FindObjectsOfType(KeptComponentsOfType<T>& kept) const {
  if (kept.listVersion != componentListVersion_) {
    kept.all.clear();
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) kept.all.emplace_back(component, match);
    }
    kept.listVersion = componentListVersion_;
  }
  std::vector<Ref<T>> found;
  for (const auto& [component, match] : kept.all) {
    if (IsFound(*component)) found.emplace_back(match, component->Token());
  }
  return found;
}

}  // namespace stavo
