/*
 * Narrows the base gate with a stored one-time flag and a check for fetched products.
 */
#include "Game/Shell/Store/StarterPackControllerInGame.h"

#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

bool StarterPackControllerInGame::CanPackageStart() {
  const auto db = ServiceProvider::GetDB();
  if (db->GetBool(OpenedInGameKey, false)) return false;
  if (!StarterPackController::CanPackageStart()) return false;
  if (!ServiceProvider::GetStore()->didFetchProducts()) return false;
  // Written last, so a refusal by any check above leaves the opening available for a later try.
  db->SetBool(OpenedInGameKey, true, true);
  return true;
}

void StarterPackControllerInGame::ActivateModel() {
  if (StarterPackModel* model = packModel.Get()) model->ActivateModelPack();
}

}  // namespace Plovix::Shell
