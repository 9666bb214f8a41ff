#pragma once
// Base of every behaviour attached to a scene object. Components are created only through
// SceneObject::AddComponent; the engine owns them and calls their life-cycle callbacks on the main thread:
// Awake once the object is first active, OnEnable/OnDisable as the component becomes active and enabled
// or stops being so, Start in the Start phase of the frame after it was first enabled (never inside the
// call that created it), then Update and LateUpdate every frame, and OnDestroy when it is destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"

namespace stavo {

class SceneObject;
class Transform;

class Component : public EngineObject {
 public:
  using MessageHandler = std::function<void(const sys::Object& value)>;

  ~Component() override = default;

  SceneObject& GetSceneObject() const { return owner_; }
  Transform& GetTransform() const;

  bool IsEnabled() const { return enabled_; }
  // Enabling or disabling delivers OnEnable / OnDisable when the object is active; routines keep running.
  void SetEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy.
  bool IsActiveAndEnabled() const { return enableDelivered_; }
  // True from a deferred Destroy of it (or of its object) until the destruction phase.
  bool IsPendingDestroy() const;

  // Lower priorities update first; equal priorities in creation order.
  int UpdatePriority() const { return updatePriority_; }
  void SetUpdatePriority(int priority);

  // Starts a routine hosted by this component. Its first step runs inside this call; the handle is
  // returned after it. A host whose object is inactive cannot start routines: the console gets an
  // error and the handle is empty. The routine ends without further steps when the host object is
  // deactivated or destroyed; disabling only this component does not stop it.
  RoutineHandle StartRoutine(Routine routine);
  // Ends the routine if this component hosts it and it still runs; otherwise nothing happens.
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Receives SceneObject::SendMessage(name, value) sent to this component's object.
  void RegisterMessage(std::string name, MessageHandler handler);

  // Creation order among all objects and components of the engine.
  std::uint64_t CreationIndex() const { return creationIndex_; }

 protected:
  Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class SceneObject;
  // The object AddComponent is constructing a component for; the base constructor takes it.
  static void SetPendingOwner(SceneObject* owner);

  SceneObject& owner_;
  std::uint64_t creationIndex_ = 0;
  int updatePriority_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool pendingDestroy_ = false;
  bool destroying_ = false;
  bool hostsRoutines_ = false;
  std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
};

}  // namespace stavo
