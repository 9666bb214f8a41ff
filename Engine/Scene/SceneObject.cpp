/*
 * Attaches components to a scene object, applies changes of its active flag and dispatches named
 * messages. AddComponent holds a ComponentConstruction while the constructor runs, then Adopt
 * takes ownership.
 */
#include "Engine/Scene/SceneObject.h"

#include <exception>

#include "Engine/Core/Console.h"
#include "Engine/Scene/World.h"

namespace stavo {

SceneObject::SceneObject(World& world, std::string name, std::uint64_t creationIndex)
    : world_(world), name_(std::move(name)), creationIndex_(creationIndex), transform_(*this) {}

SceneObject::ComponentConstruction::ComponentConstruction(SceneObject& owner) : world_(owner.world_) {
  // Both checks precede any change: if one throws, the destructor does not run and nothing needs
  // undoing.
  world_.RequireMainThreadOutsideConstruction("AddComponent");
  if (!owner.IsAlive()) throw DestroyedObjectError("A component cannot be added to a destroyed object.");
  ++world_.constructionDepth_;
  Component::SetPendingOwner(&owner);
}

SceneObject::ComponentConstruction::~ComponentConstruction() {
  // Clears an owner that no constructor took, for instance after a failed allocation.
  Component::SetPendingOwner(nullptr);
  --world_.constructionDepth_;
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *component;
  // Stored before Register, so GetComponent already finds it during that call.
  components_.push_back(std::move(component));
  world_.Register(adopted);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.RefreshActivity(*this);
}

bool SceneObject::IsPendingDestroy() const {
  for (const Transform* at = &transform_; at != nullptr; at = at->Parent()) {
    const SceneObject& object = at->GetSceneObject();
    if (object.pendingDestroy_ || object.destroying_) return true;
  }
  return false;
}

bool SceneObject::SendMessage(std::string_view message, const sys::Object& value, SendMessageOptions options) {
  if (!activeInHierarchy_) return false;
  bool received = false;
  // The list is a snapshot of handles: components added by a handler are not called, and destroyed
  // ones are skipped below.
  for (const auto& receiver : GetComponents<Component>()) {
    if (!receiver) continue;
    for (const auto& [name, handler] : receiver->messageHandlers_) {
      if (name != message) continue;
      received = true;
      const Component::MessageHandler call = handler;  // the handler may replace itself
      try {
        call(value);
      } catch (...) {
        Console::LogException(std::current_exception());
      }
      // The handler may have registered another name and moved the vector, so the loop must not
      // continue.
      break;
    }
  }
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Console::LogError("SendMessage " + std::string(message) + " has no receiver!");
  }
  return received;
}

}  // namespace stavo
