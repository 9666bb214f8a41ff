/*
 * Attaches objects to a parent and empties a parent, for lists rebuilt at run time.
 */
#include "Game/Shell/Menus/MenuUtils.h"

#include <vector>

#include "Engine/Host/Engine.h"

namespace Plovix::Shell::MenuSystem {

void MenuUtils::AddChild(stavo::SceneObject& parent, stavo::SceneObject& child) {
  stavo::Transform& transform = child.GetTransform();
  transform.SetParent(&parent.GetTransform());
  // Set after SetParent, since local values are relative to the new parent.
  transform.SetLocalScale(stavo::Vector3::One());
  transform.SetLocalPosition(stavo::Vector3::Zero());
}

stavo::SceneObject& MenuUtils::RemoveAllChildren(stavo::SceneObject& object) {
  // The loop walks its own copy of the list, whatever Destroy does to the original.
  const std::vector<stavo::Transform*> children = object.GetTransform().Children();
  for (stavo::Transform* child : children) stavo::Engine::Current().Destroy(child->GetSceneObject());
  return object;
}

}  // namespace Plovix::Shell::MenuSystem
