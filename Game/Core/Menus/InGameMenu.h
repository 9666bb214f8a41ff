#pragma once
// The head-up display, the game scene's root screen: the running score, the high score, the coin
// balance and the level bar (current and next level, the progress between them with a marker that
// slides along it), a celebration when a level is reached during play, the app-update offer, and the
// coins of a pending level-up each time it is shown again. Its pause button and the back key ask the
// game controller to pause through the game's bus. It holds the trash can the replace-piece booster
// throws into. It has no presentation animation.
//
// It subscribes in Start (the scene's providers are wired by then) and unsubscribes when destroyed.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Menu.h"
#include "Source/Framework/Services/Finance/IFinance.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"

namespace Plovix::Game {
class TrashCan;
class LevelManager;
}  // namespace Plovix::Game

namespace Plovix::Shell::MenuSystem {

class InGameMenu final : public Menu, public Game::MessageBus::Subscriber {
 public:
  // The level bar's marker runs from -450 to 450 on its parent; a change animates for ten times its
  // size in seconds, within these bounds.
  static constexpr float MarkerHalfTravel = 450;
  static constexpr float MinBarSeconds = 0.5f;
  static constexpr float MaxBarSeconds = 1.0f;

  using Menu::Menu;
  ~InGameMenu() override;

  // Scene data; any may be missing.
  stavo::Ref<ITextElement> scoreText;
  stavo::Ref<ITextElement> highScoreText;
  stavo::Ref<ITextElement> coinText;
  stavo::Ref<IColorable> coinIcon;
  stavo::Ref<Game::TrashCan> trashCan;
  stavo::Ref<ITextElement> ScoreProgress;
  stavo::Ref<ITextElement> LevelText;
  stavo::Ref<ITextElement> NextLevelText;
  stavo::Ref<IFillImage> ProgressBar;
  stavo::Ref<stavo::SceneObject> ScoreObject;
  stavo::Ref<stavo::SceneObject> NextLevelObject;
  stavo::Ref<stavo::SceneObject> ProgressBarObject;

  // Button handlers.
  void OnPause();
  void OnStarterPack();
  bool HandleBackButton() override;

  void Present(std::function<void()> onComplete) override;
  void OnMenuDidAppear() override;
  void OnEvent(const Game::MessageBus::Event& event) override;

  void UpdateLevels(std::int32_t level);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelUpAchieved(std::int32_t newLevel);
  void ShowCoinColours();
  void OfferUpdate();
  void HandleOnUpdateAvailable();
  stavo::Ref<InGameMenu> Self() { return stavo::Ref<InGameMenu>(*this); }
  void Unsubscribe();

  std::shared_ptr<Game::MessageBus> _messageBus;
  std::shared_ptr<Game::LevelManager> levels_;
  TovelGames::Framework::Services::HiScore::HighScoreListener highScoreListener_;
  TovelGames::Framework::Services::Finance::BalanceUpdateListener balanceListener_;
  sys::SubscriptionId storeUpdate_ = 0;
  sys::SubscriptionId levelUpAchieved_ = 0;
  sys::SubscriptionId experienceUpdate_ = 0;
  sys::SubscriptionId updateAvailable_ = 0;
  bool subscribed_ = false;
};

}  // namespace Plovix::Shell::MenuSystem
