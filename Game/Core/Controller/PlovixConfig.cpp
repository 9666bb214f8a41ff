/*
 * Binds the services of the menu or the game scene and takes them down again. Each initializer
 * does its binding before StartServices and does nothing when the provider is already booted, so a
 * scene's destroy call has to come before the next scene's bindings can take effect.
 */
#include "Game/Core/Controller/PlovixConfig.h"

#include <utility>

#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Blocks/IBlockAnimationManager.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Core/Score/ScoreManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Store/StoreManager.h"

namespace Plovix::Shell {

void PlovixConfig::InitializeMenu() {
  if (PlovixServiceProvider::isBooted()) return;
  PlovixServiceProvider::Bind<IStoreManager>(std::make_shared<StoreManager>());
  PlovixServiceProvider::StartServices();
}

void PlovixConfig::InitializeGame(std::shared_ptr<IStoreManager> storeManager) {
  if (PlovixServiceProvider::isBooted()) return;
  PlovixServiceProvider::Bind<Game::IBlockAnimationManager>(std::make_shared<Game::BlockAnimationManager>());
  PlovixServiceProvider::Bind<Game::IScoreManager>(std::make_shared<Game::ScoreManager>());
  PlovixServiceProvider::Bind<Game::MessageBus>(std::make_shared<Game::MessageBus>());
  // A null store is left unbound, so HasService can tell that there is none.
  if (storeManager) PlovixServiceProvider::Bind<IStoreManager>(std::move(storeManager));
  PlovixServiceProvider::StartServices();
}

namespace {

// Lets teardown run whatever was bound, for instance after a game started without a store.
template <class T>
void UnBindWhenBound() {
  if (PlovixServiceProvider::HasService<T>()) PlovixServiceProvider::UnBind<T>();
}

}  // namespace

void PlovixConfig::DestroyMenu() {
  UnBindWhenBound<IStoreManager>();
  PlovixServiceProvider::Destroy();
}

void PlovixConfig::DestroyGame() {
  UnBindWhenBound<Game::IBlockAnimationManager>();
  UnBindWhenBound<Game::IScoreManager>();
  UnBindWhenBound<Game::MessageBus>();
  UnBindWhenBound<IStoreManager>();
  PlovixServiceProvider::Destroy();
}

}  // namespace Plovix::Shell
