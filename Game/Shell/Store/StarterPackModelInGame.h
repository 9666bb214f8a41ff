#pragma once
// The in-game starter-pack hook: no countdown; it runs the action set in the scene, after the end of
// the frame in which the offer opened.

#include <functional>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Game/Shell/Store/StarterPackModel.h"

namespace Plovix::Shell {

class StarterPackModelInGame final : public StarterPackModel {
 public:
  // Scene data.
  std::vector<std::function<void()>> ActivateEvent;

  void ActivateModelPack() override;

 private:
  stavo::Routine RunActivateEventAtEndOfFrame();
};

}  // namespace Plovix::Shell
