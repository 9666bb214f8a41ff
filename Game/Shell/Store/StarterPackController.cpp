#include "Game/Shell/Store/StarterPackController.h"

#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {

void StarterPackController::IncreaseNumberCounter() {
  const auto db = ServiceProvider::GetDB();
  db->SetInt(game_starter_counter, db->GetInt(game_starter_counter, 0) + 1, true);
}

}  // namespace Plovix::Shell
