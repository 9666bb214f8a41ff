/*
 * Creates a named effect in the current world and schedules its destruction in the same call, so
 * the caller has no instance to keep or clean up.
 */
#include "Game/Core/Menus/CelebrationEffects.h"

#include "Engine/Host/Engine.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Menus/MenuUtils.h"

namespace Plovix::Shell::MenuSystem {

void CelebrationEffects::Play(std::string_view templateName, stavo::SceneObject& parent, stavo::Vector3 localPosition,
                              float lifetime) {
  const std::optional<stavo::Prefab> effect = stavo::TemplateResources::Load(templateName);
  if (!effect) return;
  stavo::Engine& engine = stavo::Engine::Current();
  const stavo::Ref<stavo::SceneObject> instance = effect->Instantiate(engine.GetWorld(), {0, 0, 0}, {0, 0, 0});
  MenuUtils::AddChild(parent, *instance);
  // Set after the parenting, because a local position is measured from the parent.
  stavo::SetLocalPosition(*instance, localPosition);
  engine.Destroy(*instance, lifetime);
}

}  // namespace Plovix::Shell::MenuSystem
