#pragma once
// Puts the configured game mode into the mode selection when the game scene is created; in Vanilla it
// also runs its scene callback and destroys the objects that mode does without. It must be created
// before the game controller.

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

class InitializeGameModeEditor final : public stavo::Component {
 public:
  InitializeGameModeEditor(std::vector<stavo::Ref<stavo::SceneObject>> destroyIfVanilla,
                           std::function<void()> vanillaEvent)
      : DestroyIfVanilla(std::move(destroyIfVanilla)), stavoEvent(std::move(vanillaEvent)) {}

  const std::vector<stavo::Ref<stavo::SceneObject>> DestroyIfVanilla;
  const std::function<void()> stavoEvent;

 protected:
  void Awake() override;
};

}  // namespace Plovix::Game
