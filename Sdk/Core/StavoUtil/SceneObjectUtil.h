#pragma once
// Walks of an engine object tree, parent before children, children in order.

#include <functional>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Qalvi::Core::StavoUtil {

class SceneObjectUtil {
 public:
  static void RecurseSceneObjects(stavo::SceneObject& sceneObject,
                                  const std::function<void(stavo::SceneObject&)>& action) {
    action(sceneObject);
    for (stavo::Transform* child : sceneObject.GetTransform().Children()) {
      RecurseSceneObjects(child->GetSceneObject(), action);
    }
  }

  // Appends the T components of the transform's object and then of its subtree, inactive ones included.
  template <class T>
  static void GetComponentsInChildren(stavo::Transform& transform, std::vector<stavo::Ref<T>>& list) {
    for (const stavo::Ref<T>& component : transform.GetSceneObject().GetComponents<T>()) list.push_back(component);
    for (stavo::Transform* child : transform.Children()) GetComponentsInChildren(*child, list);
  }
};

}  // namespace Qalvi::Core::StavoUtil
