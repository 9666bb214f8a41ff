/*
 * Prepares the main menu whenever its scene opens and undoes the menu configuration when the scene
 * goes. Awake adds only the managers, save manager and pause fixer that do not exist yet, so
 * reopening the menu keeps their state.
 */
#include "Game/Shell/Startup/Main.h"

#include <memory>

#include "Engine/Host/Engine.h"
#include "Engine/Input/Input.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/PlovixConfig.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/PauseFixer/PauseFixer.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/Notices/TOSNoticeViewController.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;

template <class TKey, class TProvider, class... Args>
void BindUnlessBound(Args&&... args) {
  // The test comes first, so a second provider is not even constructed. The key may be an
  // interface, as with IRewardedVideoManager, while TProvider is the class that is made.
  if (!PlovixServiceProvider::HasService<TKey>())
    PlovixServiceProvider::Bind<TKey>(std::make_shared<TProvider>(std::forward<Args>(args)...));
}

}  // namespace

void Main::Awake() {
  PlovixConfig::InitializeMenu();
  Core::ServiceLocator::Instance().GetService<Svc::Compliance::IComplianceService>()->ShowPolicyChangeNoticePopup(
      std::make_shared<Svc::Compliance::TOSNoticeViewController>());
  BindUnlessBound<Game::LevelManager, Game::LevelManager>();
  BindUnlessBound<IRewardedVideoManager, RewardedVideoManager>(7200, 2);
  BindUnlessBound<NetConfigManager, NetConfigManager>();
  BindUnlessBound<UpdateManager, UpdateManager>();
  Game::SaveManager::CreateIfMissing();
  if (!PauseFixer::isInitialized()) {
    stavo::Engine::Current().CreateObject(std::string(PauseFixer::ObjectName))->AddComponent<PauseFixer>();
  }
  // Not guarded like the steps above: the price is written again at each Awake.
  Core::ServiceLocator::Instance().GetService<Svc::GameConfig::IGameConfig>()->SetConfig(
      "ReplacePieceBoosterPrice", Game::Configuration::DefaultConfiguration().boosterInitialPrice);
}

void Main::Update() {
  // Escape is ignored while the loading circle shows, and the reference is tested before it is
  // used below.
  if (stavo::Input::GetKeyDown(stavo::KeyCode::Escape) && !MenuSystem::LoadingCircle::isVisible() && menuManager_) {
    menuManager_->HandleBackButton();
  }
}

// Pairs with InitializeMenu in Awake.
void Main::OnDestroy() { PlovixConfig::DestroyMenu(); }

}  // namespace Plovix::Shell
