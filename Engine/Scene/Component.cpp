/*
 * Ties a component to its object during construction and passes its enabling, priority and routine
 * calls on to that object's World. The owner arrives through a thread-local slot filled just
 * before the constructor runs, so derived constructors need no owner parameter. Routines go to the
 * World's scheduler with this component as host.
 */
#include "Engine/Scene/Component.h"

#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace stavo {
namespace {

thread_local SceneObject* tPendingOwner = nullptr;

SceneObject& TakePendingOwner() {
  if (tPendingOwner == nullptr) {
    throw sys::InvalidOperationException("Components are created with SceneObject::AddComponent.");
  }
  // Taken once, so a component constructed inside another one cannot claim its owner.
  return *std::exchange(tPendingOwner, nullptr);
}

}  // namespace

Component::Component() : owner_(TakePendingOwner()) {}

void Component::SetPendingOwner(SceneObject* owner) { tPendingOwner = owner; }

Transform& Component::GetTransform() const { return owner_.GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Reconcile receives only the component, so the flag must already hold the new value.
  enabled_ = enabled;
  owner_.GetWorld().Reconcile(*this);
}

bool Component::IsPendingDestroy() const { return pendingDestroy_ || destroying_ || owner_.IsPendingDestroy(); }

void Component::SetUpdatePriority(int priority) { owner_.GetWorld().SetUpdatePriority(*this, priority); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || destroying_ || owner_.destroying_) {
    Console::LogError("Routine couldn't be started because the object '" + owner_.Name() + "' is being destroyed.");
    return {};
  }
  if (!owner_.ActiveInHierarchy()) {
    Console::LogError("Routine couldn't be started because the object '" + owner_.Name() + "' is inactive.");
    return {};
  }
  // Set before Start, because the first step runs inside that call and may already call
  // StopAllRoutines, which skips components without this flag.
  hostsRoutines_ = true;
  return owner_.GetWorld().routines_.Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { owner_.GetWorld().routines_.Stop(routine, this); }

void Component::StopAllRoutines() {
  if (hostsRoutines_) owner_.GetWorld().routines_.StopAll(this);
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  // One handler per name: registering a name again replaces its handler in place and keeps its
  // position.
  for (auto& [registered, existing] : messageHandlers_) {
    if (registered == name) {
      existing = std::move(handler);
      return;
    }
  }
  messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace stavo
