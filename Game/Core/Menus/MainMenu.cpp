/*
 * Runs the screen the player starts games from. Start fills in the high score and the level and
 * subscribes to the score, balance and store changes that alter the display. Each appearance then
 * offers an app update and plays a level-up still pending, which ShowLevel has prepared by showing
 * the level before it; the coins are paid when that animation ends. Buttons open other menus
 * through the menu manager, while play leads to the game scene once any deferred purchase has been
 * dealt with.
 */
#include "Game/Core/Menus/MainMenu.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Shell/Ads/AdExtensions.h"
#include "Game/Shell/Menus/ExpandingMenu.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/ScreenParts.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/StarterPackController.h"

namespace Plovix::Game {

namespace {

using Shell::MenuSystem::MenuType;
using Shell::PlovixServiceProvider;
using Shell::ServiceProvider;
namespace Parts = Shell::ScreenParts;

// Looked up anew at each call and possibly null, so callers test the result.
std::shared_ptr<LevelManager> Levels() { return PlovixServiceProvider::GetService<LevelManager>(); }

}  // namespace

void MainMenu::Awake() {
  // Only switches the button on; with mediation disabled it keeps the state the scene gave it.
  if (stavo::SceneObject* button = videoMediationButton.Get(); button && Configuration::DefaultConfiguration().enableRewardedVideoMediation) {
    button->SetActive(true);
  }
}

void MainMenu::Start() {
  stavo::Input::SetMultiTouchEnabled(false);
  const stavo::Ref<MainMenu> self(*this);
  _storeManager = std::dynamic_pointer_cast<Shell::StoreManager>(PlovixServiceProvider::GetService<Shell::IStoreManager>());
  _updateManager = PlovixServiceProvider::GetService<Shell::UpdateManager>();

  // Both services are held in members so that OnDestroy removes the listeners from the same
  // objects they were added to.
  highScore_ = ServiceProvider::GetHighScore();
  finance_ = ServiceProvider::GetFinance();
  Parts::SetText(highScoreText, std::to_string(highScore_->GetHighScore()));
  highScoreListener_ = [self](std::int64_t score) {
    if (MainMenu* menu = self.Get()) Parts::SetText(menu->highScoreText, std::to_string(score));
  };
  highScore_->AddListener(highScoreListener_);
  balanceListener_ = [self](std::int32_t balance) {
    if (MainMenu* menu = self.Get()) Parts::SetText(menu->coinText, std::to_string(balance));
  };
  finance_->AddBalanceUpdateListener(balanceListener_);
  if (LevelsButton) {
    LevelsButton->AddClickListener([self] {
      if (MainMenu* menu = self.Get()) menu->OnLevels();
    });
  }
  // Colours the coins for a doubler already owned; the store subscription below repeats this when
  // the store changes, so a purchase shows without reopening the screen.
  UpdateCoinColors();
  ShowLevel();
  if (_storeManager) {
    storeUpdateSubscription_ = _storeManager->OnStoreUpdate().Subscribe([self](Shell::StoreManager&) {
      if (MainMenu* menu = self.Get()) menu->UpdateCoinColors();
    });
  }
  Shell::AdExtensions::PersistAdStatus(*ServiceProvider::GetAdvertising());
}

// Each handle is tested because Start may not have run, and the update subscription exists only if
// OfferUpdate had to wait for the event.
void MainMenu::OnDestroy() {
  if (highScore_) highScore_->RemoveListener(highScoreListener_);
  if (finance_) finance_->RemoveBalanceUpdateListener(balanceListener_);
  if (_storeManager && storeUpdateSubscription_) _storeManager->OnStoreUpdate().Unsubscribe(*storeUpdateSubscription_);
  if (_updateManager && updateAvailableSubscription_) _updateManager->OnUpdateAvailable().Unsubscribe(*updateAvailableSubscription_);
}

void MainMenu::UpdateCoinColors() {
  if (!_storeManager || !_storeManager->hasCoinDoubler()) return;
  Parts::SetColor(coinText, CoinGold);
  Parts::SetColor(coinTitleText, CoinBrown);
}

void MainMenu::ShowLevel() {
  Shell::LevelWidget* widget = levelWidget.Get();
  const auto levels = Levels();
  if (widget == nullptr || !levels) return;
  // A pending level-up starts from the level before it; the animation at did-appear raises it.
  if (const auto& pending = levels->pendingLevelUp()) {
    widget->SetLevel(pending->previousLevel);
    widget->SetProgress(0);
    return;
  }
  widget->SetLevel(levels->level());
  widget->SetProgress(levels->progress());
}

void MainMenu::Present(std::function<void()> onComplete) {
  // There is no animation to wait for, so completion is reported before the call returns.
  if (onComplete) onComplete();
}

bool MainMenu::HandleBackButton() {
  stavo::Application::Quit();
  return true;
}

void MainMenu::OnMenuDidAppear() {
  Menu::OnMenuDidAppear();
  OfferUpdate();
  // In this mode a pending level-up is neither animated nor paid from here; the update offer above
  // still runs.
  if (Configuration::DefaultConfiguration().gameMode == Configuration::Mode::Vanilla) return;
  PlayPendingLevelUp();
}

// An update already known is offered at once and reported as handled; otherwise the menu waits for
// the event. Nothing happens once the update manager has notified its listeners.
void MainMenu::OfferUpdate() {
  Shell::UpdateManager* update = _updateManager.get();
  if (update == nullptr || update->didNotifyListeners()) return;
  if (update->isUpdateAvailable()) {
    // The version may be empty because the popup's text does not use it.
    HandleOnUpdateAvailable({});
    update->OnHandleUpdateManually();
    return;
  }
  // The menu can appear many times while it waits; dropping the earlier subscription keeps one
  // event from opening several popups.
  if (updateAvailableSubscription_) update->OnUpdateAvailable().Unsubscribe(*updateAvailableSubscription_);
  const stavo::Ref<MainMenu> self(*this);
  updateAvailableSubscription_ = update->OnUpdateAvailable().Subscribe([self](const std::string& version) {
    if (MainMenu* menu = self.Get()) menu->HandleOnUpdateAvailable(version);
  });
}

void MainMenu::HandleOnUpdateAvailable(const std::string& /*versionString*/) {
  Shell::MenuSystem::IMenuManager* manager = menuManager().Get();
  if (manager == nullptr) return;
  auto* popup = dynamic_cast<Shell::MenuSystem::GenericPopup*>(manager->PresentMenu(MenuType::GenericPopup).Get());
  if (popup == nullptr) return;
  Parts::SetText(popup->infoText, Parts::Text(Shell::LocalizationKeys::FORCE_UPDATE));
  const stavo::Ref<MainMenu> self(*this);
  // The action goes through this menu for both the store page and the pop, so it does nothing if
  // the menu is gone by the time of the click.
  popup->ShowActionButtons([self] {
    MainMenu* menu = self.Get();
    if (menu == nullptr) return;
    if (menu->_updateManager) menu->_updateManager->OpenStorePage();
    if (Shell::MenuSystem::IMenuManager* stack = menu->menuManager().Get()) stack->Pop();
  });
}

// Raises the widget from the level before the pending level-up to the new one, then has the level
// manager pay the coins and present its popup. Without a widget nothing is played and nothing is
// paid here.
void MainMenu::PlayPendingLevelUp() {
  const auto levels = Levels();
  Shell::LevelWidget* widget = levelWidget.Get();
  if (!levels || !levels->hasPendingLevelUp() || widget == nullptr) return;
  const LevelUpInfo pending = *levels->pendingLevelUp();
  // Input stays off while the level rises, so that the player cannot open a menu or start a game
  // before the coins are paid.
  Parts::SetInputEnabled(false);
  const stavo::Ref<MainMenu> self(*this);
  // Capturing the shared pointer keeps the level manager alive until the animation ends.
  widget->AnimateLevelUp(pending.previousLevel, pending.newLevel, pending.newProgress, [self, levels] {
    if (MainMenu* menu = self.Get()) {
      if (Shell::MenuSystem::IMenuManager* manager = menu->menuManager().Get()) levels->RewardCoinsAndPresentPopup(*manager);
    }
    // Outside the test for the menu on purpose: input must come back even if the menu went away
    // during the animation.
    Parts::SetInputEnabled(true);
  });
}

void MainMenu::OnPlay() {
  // Comes first because the purchase check and the scene load may both take a while, and a second
  // tap would start the game twice.
  if (playButton) playButton->SetInteractable(false);
  // Captures nothing, so it can run later without depending on this menu.
  auto startGame = [] {
    Shell::StarterPackController::IncreaseNumberCounter();
    stavo::SceneManager::LoadSceneAsync(Game::GameScene);
  };
  if (auto controller = Shell::MenuSystem::PurchaseInformationController::Instance()) {
    controller->CheckAndHandleDeferredPurchase(std::move(startGame));
  } else {
    startGame();
  }
}

// Ignores the request while an expanding panel is the active menu, so that quick taps on two
// buttons do not stack panels.
void MainMenu::PresentPanel(MenuType type) {
  Shell::MenuSystem::IMenuManager* manager = menuManager().Get();
  if (manager == nullptr) return;
  if (dynamic_cast<const Shell::MenuSystem::ExpandingMenu*>(manager->activeMenu().Get()) != nullptr) return;
  manager->PresentMenu(type);
}

void MainMenu::OnLevels() { PresentPanel(MenuType::Levels); }
void MainMenu::OnStore() { PresentPanel(MenuType::Store); }
void MainMenu::OnSettings() { PresentPanel(MenuType::Settings); }

// Goes straight to the manager without PresentPanel's test, so it is not held back by an open
// expanding panel; OnLevelInfo does the same.
void MainMenu::OnStarterPack() {
  if (Shell::MenuSystem::IMenuManager* manager = menuManager().Get()) manager->PresentMenu(MenuType::StarterPack);
}

void MainMenu::OnLevelInfo() {
  if (Shell::MenuSystem::IMenuManager* manager = menuManager().Get()) manager->PresentMenu(MenuType::LevelInformationPopup);
}

void MainMenu::OnLeaderboard() { ServiceProvider::GetGameService()->ShowLeaderboard(); }
void MainMenu::OnAchievements() { ServiceProvider::GetGameService()->ShowAchievements(); }

}  // namespace Plovix::Game
