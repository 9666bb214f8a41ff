/*
 * Searches the object's tree for a UI graphic; a request whose object is gone counts as not UI.
 */
#include "Game/Shell/UI/RenderConf.h"

#include "Engine/UI/Graphic.h"

namespace Plovix::Shell {

bool RenderConf::IsObjectUIElement() const {
  const stavo::SceneObject* object = ToRender.Get();
  return object != nullptr && static_cast<bool>(object->GetComponentInChildren<stavo::Graphic>(true));
}

}  // namespace Plovix::Shell
