/*
 * Activation starts a routine that waits for the end of the frame, then runs the scene's actions
 * in order, skipping empty ones.
 */
#include "Game/Shell/Store/StarterPackModelInGame.h"

namespace Plovix::Shell {

void StarterPackModelInGame::ActivateModelPack() { StartRoutine(RunActivateEventAtEndOfFrame()); }

stavo::Routine StarterPackModelInGame::RunActivateEventAtEndOfFrame() {
  co_yield stavo::WaitForEndOfFrame{};
  for (const auto& action : ActivateEvent) {
    if (action) action();
  }
}

}  // namespace Plovix::Shell
