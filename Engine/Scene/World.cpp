/*
 * Turns changes to objects and components into life-cycle callbacks at set points of a frame.
 * Reconcile compares a component's flags with the state of its object, delivers Awake, OnEnable or
 * OnDisable, and queues Start for RunStartPhase; the update passes then visit only started,
 * enabled components. State flags are set before the callback they guard, so a callback that
 * re-enters the world does not trigger its own delivery again. Destruction marks things dead but
 * leaves their memory to ReleaseDestroyed, because loops and callers up the stack may still hold
 * raw pointers.
 */
#include "Engine/Scene/World.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/TimeKeeper.h"
#include "Engine/Routines/RoutineScheduler.h"

namespace stavo {
namespace {

// A copy, for loops whose callbacks may add or destroy components.
std::vector<Ref<Component>> ComponentsOf(const SceneObject& object) { return object.GetComponents<Component>(); }

// Alive ones only, in creation order.
void SortLiveByCreation(std::vector<Ref<Component>>& components) {
  // Dead handles go first, since the comparison below dereferences each one.
  std::erase_if(components, [](const Ref<Component>& component) { return !component.IsAlive(); });
  std::sort(components.begin(), components.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a->CreationIndex() < b->CreationIndex();
  });
}

}  // namespace

World::World(RoutineScheduler& routines, const TimeKeeper& time) : routines_(routines), time_(time) {}

World::~World() { ReleaseWithoutCallbacks(); }

void World::RequireMainThreadOutsideConstruction(std::string_view operation) const {
  MainThread::Require(operation);
  if (constructionDepth_ > 0) {
    throw ThreadAffinityError(std::string(operation) +
                              " cannot be called while a component is being constructed; call it from Awake or Start.");
  }
}

// --- creation and lookup

Ref<SceneObject> World::CreateObject(std::string name) {
  RequireMainThreadOutsideConstruction("CreateObject");
  std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), NextCreationIndex()));
  // Taken before the move below empties `object`; the object itself keeps its address.
  Ref<SceneObject> created(*object);
  objects_.push_back(std::move(object));
  return created;
}

void World::Register(Component& component) {
  // The index comes first because the update-order entry copies it. Reconcile comes last because
  // it may run Awake and OnEnable, which can call back into a world that must already list the
  // component.
  component.creationIndex_ = NextCreationIndex();
  components_.push_back(&component);
  ++componentListVersion_;
  updateOrder_.Add(component, component.updatePriority_);
  Reconcile(component);
}

Ref<SceneObject> World::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    // An object waiting for the destruction phase still matches, as pendingDestroy_ is not
    // checked.
    if (object->IsAlive() && object->activeInHierarchy_ && !IsHidden(object->hideFlags_) && object->name_ == name) {
      return Ref<SceneObject>(*object);
    }
  }
  return {};
}

std::vector<Ref<SceneObject>> World::RootObjects() const {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& object : objects_) {
    if (object->IsAlive() && object->transform_.parent_ == nullptr && !IsHidden(object->hideFlags_)) {
      roots.emplace_back(*object);
    }
  }
  return roots;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& object) { return object->IsAlive(); }));
}

std::vector<SceneObject*> World::TopLevelObjects(bool includeKept) const {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_) {
    if (!object->IsAlive() || object->destroying_ || object->transform_.parent_ != nullptr) continue;
    // Only the root's own flags count, so a persistent child under an ordinary root goes with that
    // root.
    const bool kept = object->persistent_ || SurvivesSceneLoads(object->hideFlags_);
    if (includeKept || !kept) roots.push_back(object.get());
  }
  return roots;
}

// --- life-cycle state

template <class Callback>
void World::Invoke(Component& component, Callback&& callback) {
  // An exception ends here and is logged, so one failing callback does not keep the others in the
  // same pass from running.
  try {
    callback(component);
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

void World::Reconcile(Component& component) {
  // A component may be queued here more than once. The repeat does no harm: by then its flags
  // match its state and Reconcile delivers nothing.
  if (sceneBuildDepth_ > 0) {
    deferredWake_.emplace_back(component);
    return;
  }
  const SceneObject& object = component.owner_;
  // Evaluated again after Awake, which may have deactivated or destroyed the object. A disabled
  // component on an active object gets Awake but no OnEnable; on an inactive object it gets
  // neither until the object becomes active.
  const auto isActive = [&] {
    return component.IsAlive() && !component.destroying_ && !object.destroying_ && object.activeInHierarchy_;
  };
  if (isActive() && !component.awoken_) {
    component.awoken_ = true;
    Invoke(component, [](Component& c) { c.Awake(); });
  }
  const bool enabled = isActive() && component.enabled_;
  if (enabled && !component.enableDelivered_) {
    component.enableDelivered_ = true;
    // startQueued_ keeps a component that is switched off and on before the start phase from
    // entering the queue twice.
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      startQueue_.emplace_back(component);
    }
    Invoke(component, [](Component& c) { c.OnEnable(); });
  } else if (!enabled && component.enableDelivered_) {
    component.enableDelivered_ = false;
    Invoke(component, [](Component& c) { c.OnDisable(); });
  }
}

void World::ReconcileObject(SceneObject& object) {
  for (const auto& component : ComponentsOf(object)) {
    if (Component* alive = component.Get()) Reconcile(*alive);
  }
}

void World::CollectActivityChanges(SceneObject& object, bool parentActive, std::vector<Ref<SceneObject>>& changed) {
  const bool active = parentActive && object.activeSelf_;
  if (active == object.activeInHierarchy_) return;  // nothing below changes either
  object.activeInHierarchy_ = active;
  // Parents are recorded before their children, so the callbacks run from the top of the tree
  // down.
  changed.emplace_back(object);
  for (Transform* child : object.transform_.children_) CollectActivityChanges(child->owner_, active, changed);
}

void World::RefreshActivity(SceneObject& object) {
  const Transform* parent = object.transform_.parent_;
  std::vector<Ref<SceneObject>> changed;
  CollectActivityChanges(object, parent == nullptr || parent->owner_.activeInHierarchy_, changed);
  // All activity flags are settled by now. Routines stop across the whole set before the first
  // OnDisable runs, and handles are used because ending routines or running callbacks may destroy
  // objects in the list.
  for (const auto& affected : changed) {
    if (affected && !affected->activeInHierarchy_) StopRoutinesOf(*affected);
  }
  for (const auto& affected : changed) {
    if (SceneObject* alive = affected.Get()) ReconcileObject(*alive);
  }
}

void World::SetUpdatePriority(Component& component, int priority) {
  if (component.updatePriority_ == priority) return;
  // Creation indexes start at 1, so 0 means not registered yet; Register will then use the stored
  // priority.
  const bool listed = component.creationIndex_ != 0 && component.IsAlive();
  // Must precede the assignment, because the entry is looked up by its old priority. A change made
  // during an Update pass takes its new place at the Merge before LateUpdate.
  if (listed) updateOrder_.Remove(component, component.updatePriority_);
  component.updatePriority_ = priority;
  if (listed) updateOrder_.Add(component, priority);
}

void World::StopRoutinesOf(const SceneObject& object) {
  // Index loops here and below: ending a routine runs the destructors of its locals.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.components_[i]->hostsRoutines_) routines_.StopAll(object.components_[i].get());
  }
}

// --- frame phases

void World::RunStartPhase() {
  // Components enabled during this pass start in the next frame's pass.
  startBatch_.swap(startQueue_);
  // Components can be enabled in another order than they were created; Start follows creation
  // order.
  SortLiveByCreation(startBatch_);
  for (const auto& queued : startBatch_) {
    Component* component = queued.Get();
    if (component == nullptr) continue;
    // Cleared even if Start is not delivered, so a component disabled while waiting can be queued
    // again when it is next enabled.
    component->startQueued_ = false;
    if (component->enableDelivered_ && !component->started_) {
      component->started_ = true;
      Invoke(*component, [](Component& c) { c.Start(); });
    }
  }
  // Clearing keeps the capacity, which the next swap hands back to startQueue_.
  startBatch_.clear();
}

void World::RunUpdatePhase() {
  updateOrder_.Merge();
  updateOrder_.ForEach([this](Component& component) {
    if (component.started_ && component.enableDelivered_) Invoke(component, [](Component& c) { c.Update(); });
  });
  // Waits until the walk is over, since closing holes earlier would shift entries under its index.
  updateOrder_.Compact();
}

void World::RunLateUpdatePhase() {
  // Brings in components created during Update, but started_ holds them back until a start phase
  // has reached them.
  updateOrder_.Merge();
  updateOrder_.ForEach([this](Component& component) {
    if (component.started_ && component.enableDelivered_) Invoke(component, [](Component& c) { c.LateUpdate(); });
  });
  updateOrder_.Compact();
}

template <class Callback>
void World::DeliverToEnabled(Callback&& callback) {
  const std::size_t count = components_.size();  // components created by a callback get this event next time
  // Uses an index because a callback may add components and reallocate the list. Destroyed ones
  // stay in it until ReleaseDestroyed, so `count` remains valid.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->IsAlive() && component->enableDelivered_) Invoke(*component, callback);
  }
}

void World::DeliverPause(bool paused) {
  DeliverToEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::DeliverFocus(bool focused) {
  DeliverToEnabled([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::DeliverQuit() {
  DeliverToEnabled([](Component& c) { c.OnApplicationQuit(); });
}

void World::RunDestructionPhase() {
  // Read once, so the loop that destroys and the filter that erases agree on which entries are
  // due.
  const double now = time_.time();
  for (const auto& delayed : delayed_) {
    if (IsDue(now, delayed.dueTime)) {
      if (SceneObject* object = delayed.object.Get()) Destroy(*object);
    }
  }
  std::erase_if(delayed_, [now](const DelayedDestroy& delayed) {
    return IsDue(now, delayed.dueTime) || !delayed.object.IsAlive();
  });

  // Callbacks of this phase may destroy more; those go in the same phase.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The batch is taken out of the member, so objects destroyed by callbacks collect in a fresh
    // list that the outer loop picks up.
    const auto objects = std::exchange(pendingObjects_, {});
    std::vector<SceneObject*> roots;
    for (const auto& pending : objects) {
      if (SceneObject* object = pending.Get()) roots.push_back(object);
    }
    DestroyTrees(roots);
    for (const auto& pending : std::exchange(pendingComponents_, {})) {
      // Objects went first, so a component whose object was just destroyed is already dead and is
      // skipped.
      if (Component* component = pending.Get(); component != nullptr && !component->destroying_) {
        DestroyComponentNow(*component);
      }
    }
  }
  ReleaseDestroyed();
}

// --- destruction

void World::Destroy(SceneObject& object) {
  RequireMainThreadOutsideConstruction("Destroy");
  if (!object.IsAlive() || object.pendingDestroy_ || object.destroying_) return;
  object.pendingDestroy_ = true;
  pendingObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
  RequireMainThreadOutsideConstruction("Destroy");
  if (!component.IsAlive() || component.pendingDestroy_ || component.destroying_) return;
  component.pendingDestroy_ = true;
  pendingComponents_.emplace_back(component);
}

void World::Destroy(SceneObject& object, float seconds) {
  RequireMainThreadOutsideConstruction("Destroy");
  // Written as a negation so that NaN, like zero and negative delays, means the coming destruction
  // phase.
  if (!(seconds > 0)) return Destroy(object);
  if (!object.IsAlive()) return;
  // One object may have several entries. With delays of 5 and 2 seconds it goes after 2, and the
  // other entry is erased once its handle is dead.
  delayed_.push_back({Ref<SceneObject>(object), time_.time() + seconds});
}

void World::DestroyImmediate(SceneObject& object) {
  RequireMainThreadOutsideConstruction("DestroyImmediate");
  if (object.IsAlive() && !object.destroying_) DestroyTrees({&object});
}

void World::DestroyImmediate(Component& component) {
  RequireMainThreadOutsideConstruction("DestroyImmediate");
  if (component.IsAlive() && !component.destroying_) DestroyComponentNow(component);
}

void World::CollectForDestruction(SceneObject& object, std::vector<Ref<SceneObject>>& order) {
  // When a parent and its child are both among the roots, destroying_ makes sure the child is
  // collected once.
  if (!object.IsAlive() || object.destroying_) return;
  object.destroying_ = true;
  for (Transform* child : object.transform_.children_) CollectForDestruction(child->owner_, order);
  // Added after its children: A with children B and C gives B, C, A.
  order.emplace_back(object);
}

void World::DestroyTrees(const std::vector<SceneObject*>& roots) {
  std::vector<Ref<SceneObject>> order;
  for (SceneObject* root : roots) CollectForDestruction(*root, order);
  for (const auto& object : order) StopRoutinesOf(*object);

  for (const auto& object : order) {
    if (!object) continue;
    for (const auto& component : ComponentsOf(*object)) {
      // Handles are checked again at each step, because an earlier callback may have destroyed a
      // single component immediately.
      if (component && component->enableDelivered_) {
        component->enableDelivered_ = false;
        Invoke(*component.Get(), [](Component& c) { c.OnDisable(); });
      }
    }
  }
  for (const auto& object : order) {
    if (!object) continue;
    for (const auto& component : ComponentsOf(*object)) {
      // A component that was never awakened gets no OnDestroy, and one already being destroyed on
      // its own is left to that call.
      if (component && component->awoken_ && !component->destroying_) {
        component->destroying_ = true;
        Invoke(*component.Get(), [](Component& c) { c.OnDestroy(); });
      }
    }
  }
  for (const auto& object : order) {
    if (SceneObject* alive = object.Get()) Release(*alive);
  }
}

void World::DestroyComponentNow(Component& component) {
  // Set first, so callbacks that destroy this component again are ignored and Reconcile treats it
  // as inactive.
  component.destroying_ = true;
  if (component.hostsRoutines_) routines_.StopAll(&component);
  if (component.enableDelivered_) {
    component.enableDelivered_ = false;
    Invoke(component, [](Component& c) { c.OnDisable(); });
  }
  if (component.awoken_) Invoke(component, [](Component& c) { c.OnDestroy(); });
  Unregister(component);
  auto& owned = component.owner_.components_;
  const auto at = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
  // Ownership moves to a holding list instead of ending here, because a method of this component
  // may be the caller.
  releasedComponents_.push_back(std::move(*at));
  owned.erase(at);
}

void World::Release(SceneObject& object) {
  // Children attached by the callbacks of this destruction go with their parent.
  std::vector<SceneObject*> newcomers;
  // Collected before destroying, since releasing a child detaches it and so changes children_.
  for (Transform* child : object.transform_.children_) {
    if (!child->owner_.destroying_) newcomers.push_back(&child->owner_);
  }
  if (!newcomers.empty()) DestroyTrees(newcomers);

  object.transform_.Detach();
  for (std::size_t i = 0; i < object.components_.size(); ++i) Unregister(*object.components_[i]);
  object.MarkDestroyed();
  hasReleased_ = true;
}

void World::Unregister(Component& component) {
  if (!component.IsAlive()) return;
  // Also ends routines that OnDisable or OnDestroy started after the first stop.
  if (component.hostsRoutines_) routines_.StopAll(&component);
  updateOrder_.Remove(component, component.updatePriority_);
  component.MarkDestroyed();
  hasReleased_ = true;
}

void World::ReleaseDestroyed() {
  // Done even when nothing was destroyed, because priority changes leave holes too.
  updateOrder_.Compact();
  if (!hasReleased_) return;
  // Reset before any destructor runs, so whatever those release is noticed by the next call.
  hasReleased_ = false;
  // Components first: checking them reads their memory, which the objects own.
  if (std::erase_if(components_, [](const Component* component) { return !component->IsAlive(); }) != 0) {
    // Makes callers' kept lists refill instead of using pointers that are about to dangle.
    ++componentListVersion_;
  }
  // The lists are settled before any destructor runs, in case one calls back into the world.
  const auto firstReleased = std::stable_partition(objects_.begin(), objects_.end(),
                                                   [](const auto& object) { return object->IsAlive(); });
  const std::vector<std::unique_ptr<SceneObject>> released(std::make_move_iterator(firstReleased),
                                                           std::make_move_iterator(objects_.end()));
  objects_.erase(firstReleased, objects_.end());
  // Locals die in reverse order, so components destroyed alone are freed before the released
  // objects.
  const auto releasedComponents = std::exchange(releasedComponents_, {});
}

// --- scene changes and shutdown

void World::UnloadScene() { DestroyTrees(TopLevelObjects(false)); }

void World::Teardown() {
  DestroyTrees(TopLevelObjects(true));
  ReleaseWithoutCallbacks();  // whatever the teardown callbacks created
}

void World::ReleaseWithoutCallbacks() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& object = *objects_[i];
    if (!object.IsAlive()) continue;
    // Unregister ends routines and marks the component dead without OnDisable or OnDestroy.
    for (std::size_t c = 0; c < object.components_.size(); ++c) Unregister(*object.components_[c]);
    object.MarkDestroyed();
    hasReleased_ = true;
  }
  ReleaseDestroyed();
}

void World::BeginSceneBuild() { ++sceneBuildDepth_; }

void World::EndSceneBuild() {
  // Builds can nest; only the outermost end wakes the components.
  if (--sceneBuildDepth_ > 0) return;
  // Moved out before waking, so a callback that begins another build fills a new list and not the
  // one being walked.
  auto waking = std::exchange(deferredWake_, {});
  SortLiveByCreation(waking);
  for (const auto& component : waking) {
    if (Component* alive = component.Get()) Reconcile(*alive);
  }
}

}  // namespace stavo
