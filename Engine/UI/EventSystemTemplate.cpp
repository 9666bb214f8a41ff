/*
 * Builds the persistent input object as a prefab and ensures that a current, enabled event system
 * exists for a starting scene.
 */
#include "Engine/UI/EventSystemTemplate.h"

#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/PointerClicks.h"

namespace stavo {

Prefab EventSystemTemplate::Make() {
  return Prefab(std::string(Name), [](SceneObject& root) {
    // The scenes after the first one take input through the same event system.
    Engine::Current().DontDestroyOnLoad(root);
    root.AddComponent<EventSystem>();
    root.AddComponent<PointerClicks>();
  });
}

void EventSystemTemplate::Register() { TemplateResources::Register(Make()); }

Ref<EventSystem> EventSystemTemplate::EnsureCurrent(World& world) {
  if (!EventSystem::current()) Make().Instantiate(world, {}, {});
  // Read again because a new event system makes itself current when it is enabled; the handle may
  // still be empty, hence the check below.
  Ref<EventSystem> current = EventSystem::current();
  if (EventSystem* events = current.Get()) events->SetEnabled(true);
  return current;
}

}  // namespace stavo
