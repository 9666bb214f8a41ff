/*
 * Reads and stores tutorial progress through the service provider's database, asking it on each
 * call instead of caching the answer; a flag that was never stored reads as false.
 */
#include "Game/Core/Tutorial/TutorialFlags.h"

#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Game {

bool TutorialFlags::isInitialTutorialFinished() {
  return Shell::ServiceProvider::GetDB()->GetBool(INITIAL_TUTORIAL_FINISHED_KEY, false);
}

bool TutorialFlags::isExplosionTutorialFinished() {
  return Shell::ServiceProvider::GetDB()->GetBool(EXPLOSION_TUTORIAL_FINISHED_KEY, false);
}

void TutorialFlags::SetInitialTutorialFinished() {
  Shell::ServiceProvider::GetDB()->SetBool(INITIAL_TUTORIAL_FINISHED_KEY, true, true);
}

}  // namespace Plovix::Game
