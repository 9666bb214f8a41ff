#pragma once
// The menu scene's root screen: the high score, the coins and the level, the buttons that start a game
// and open the panels, the store and the offers. Each time it is shown it offers a known app update and
// plays the last game's level-up, then pays its coins with the reward popup. It subscribes to the high
// score, the balance and the store before its first frame and ends every subscription when it is
// destroyed with its scene. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Menu.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/Store/StoreManager.h"
#include "Game/Shell/Widgets/LevelWidget.h"
#include "Source/Framework/Services/Finance/IFinance.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"

namespace Plovix::Game {

class MainMenu final : public Shell::MenuSystem::Menu {
 public:
  // The coin texts of a coin-doubler owner.
  static constexpr stavo::Color CoinGold = stavo::Color::FromRgb8(218, 155, 45, 255);
  static constexpr stavo::Color CoinBrown = stavo::Color::FromRgb8(120, 90, 33, 255);

  MainMenu() : Menu(Shell::MenuSystem::MenuType::Main) {}

  // Scene data. The levels button is bound here; the scene binds the other buttons to the handlers.
  stavo::Ref<stavo::Button> playButton;
  stavo::Ref<stavo::Button> LevelsButton;
  stavo::Ref<Shell::ITextElement> highScoreText;
  stavo::Ref<Shell::ITextElement> coinText;
  stavo::Ref<Shell::ITextElement> coinTitleText;
  stavo::Ref<Shell::LevelWidget> levelWidget;
  // Shown only when the game configuration switches rewarded-video mediation on.
  stavo::Ref<stavo::SceneObject> videoMediationButton;

  // Button handlers. Levels, store and settings do nothing while a panel is open.
  void OnPlay();
  void OnLevels();
  void OnStore();
  void OnSettings();
  void OnStarterPack();
  void OnLevelInfo();
  void OnLeaderboard();
  void OnAchievements();

  void Present(std::function<void()> onComplete) override;
  // The back key on the main menu closes the app.
  bool HandleBackButton() override;
  void OnMenuDidAppear() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PresentPanel(Shell::MenuSystem::MenuType type);
  void UpdateCoinColors();
  void ShowLevel();
  void OfferUpdate();
  void HandleOnUpdateAvailable(const std::string& versionString);
  void PlayPendingLevelUp();

  std::shared_ptr<Shell::StoreManager> _storeManager;
  std::shared_ptr<Shell::UpdateManager> _updateManager;
  // The services the listeners were added to, kept so that they are removed from the same ones.
  std::shared_ptr<TovelGames::Framework::Services::HiScore::IHighScore> highScore_;
  std::shared_ptr<TovelGames::Framework::Services::Finance::IFinance> finance_;
  TovelGames::Framework::Services::HiScore::HighScoreListener highScoreListener_;
  TovelGames::Framework::Services::Finance::BalanceUpdateListener balanceListener_;
  std::optional<sys::SubscriptionId> storeUpdateSubscription_;
  std::optional<sys::SubscriptionId> updateAvailableSubscription_;
};

}  // namespace Plovix::Game
