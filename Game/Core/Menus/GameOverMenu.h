#pragma once
// The game-over screen. The game controller fills in the result right after presenting it; the screen
// counts the score, the coins and the merges up once, shows a word of praise and the player's level,
// pays the game's experience into the level system (a level-up animates and then pays its coins), and
// prepares the share pages of the result. Home and restart are requests on the game's bus; the coin
// and merge question marks open their explanations, the first time with the mark still shown. It has
// no presentation animation.
//
// It subscribes to the level manager when created and unsubscribes when destroyed. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Menus/SharePanel.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/Menu.h"
#include "Game/Shell/Widgets/LevelWidget.h"

namespace Plovix::Game {
class LevelManager;
}  // namespace Plovix::Game

namespace Plovix::Shell::MenuSystem {

class GameOverMenu final : public Menu {
 public:
  static constexpr const char* COIN_INFO_FIRST_DISPLAY_KEY = "coin_info_first_display_key";
  static constexpr const char* PLOVIX_INFO_FIRST_DISPLAY_KEY = "plovix_info_first_display_key";
  // The counters and circles fill over this many seconds.
  static constexpr float CountSeconds = 1;

  explicit GameOverMenu(MenuType type = MenuType::GameOver, bool isOverlay = false);
  ~GameOverMenu() override;

  // Set by the game controller right after presenting.
  std::int32_t coin = 0;
  std::int32_t score = 0;
  std::int32_t merge = 0;
  bool animateCircles = false;

  // Scene data; any may be missing.
  stavo::Ref<ITextElement> feedbackText;
  stavo::Ref<ITextElement> scoreText;
  stavo::Ref<ITextElement> mergeCountText;
  stavo::Ref<ITextElement> coinsGainedText;
  stavo::Ref<ITextElement> coinsGainedTitleText;
  stavo::Ref<IFillImage> coinCircle;
  stavo::Ref<IFillImage> mergeCircle;
  // The player's level and the share of the next level earned.
  stavo::Ref<LevelWidget> levelWidget;
  stavo::Ref<stavo::SceneObject> coinsQuestionMarkObject;
  stavo::Ref<stavo::SceneObject> plovixQuestionMarkObject;
  // The board, hidden once the screen is up; the share images show it.
  stavo::Ref<stavo::SceneObject> gridObject;
  stavo::Ref<SharePanel> sharePanel;
  std::vector<ShareImageInfo> shareInfos;
  // The game's web address, after the share text (a deployment setting the product's scene sets).
  std::string gameWebAddress;
  static constexpr std::array<LocalizationKeys, 10> feedbackKeys{
      LocalizationKeys::GREAT,     LocalizationKeys::FANTASTIC,   LocalizationKeys::AMAZING,
      LocalizationKeys::AWESOME,   LocalizationKeys::SUPER,       LocalizationKeys::BRILLIANT,
      LocalizationKeys::OUTSTANDING, LocalizationKeys::CREATIVE,  LocalizationKeys::INNOVATIVE,
      LocalizationKeys::MASTERPIECE};

  bool didAnimate() const { return _didAnimate; }

  // Button handlers.
  void OnHome();
  void OnRestart();
  void OnCoinInfo();
  void OnPlovixInfo();
  void OnLevelInfo();
  void OnStore();
  bool HandleBackButton() override;

  void Present(std::function<void()> onComplete) override;
  void OnMenuWillAppear() override;
  void OnMenuDidAppear() override;

  // The share sheet for a page's image.
  bool ShareImage(ShareContent& sender, const std::shared_ptr<stavo::Texture2D>& texture);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetScore(std::int32_t value, bool animated);
  void SetCircleProgress(const stavo::Ref<ITextElement>& text, const stavo::Ref<IFillImage>& circle, std::int32_t value,
                         float progress, bool animated);
  void ShowCoinColours();
  void ShowLevel();
  void OnExperienceUpdate();
  void OnLevelUp(std::int32_t olderLevel, std::int32_t newLevel);
  void PrepareShareImages();
  float LevelProgress() const;
  stavo::Ref<GameOverMenu> Self() { return stavo::Ref<GameOverMenu>(*this); }

  std::shared_ptr<Game::LevelManager> levels_;
  sys::SubscriptionId experienceUpdate_ = 0;
  sys::SubscriptionId levelUp_ = 0;
  std::vector<sys::SubscriptionId> shareSubscriptions_;
  bool _didAnimate = false;
};

}  // namespace Plovix::Shell::MenuSystem
