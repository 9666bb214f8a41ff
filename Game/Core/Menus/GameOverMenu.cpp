/*
 * Shows a finished game's score, coins and merges, counts them up once and sets the level reward
 * going. Awake subscribes to the level manager, OnMenuWillAppear writes the starting zeros, and
 * OnMenuDidAppear starts the counting, requests the share images and calls RewardExperience. The
 * events from that call come back to OnExperienceUpdate or OnLevelUp, which move the level widget
 * and, after a level-up, pay the coins. _didAnimate keeps a later appearance, such as after a
 * popup closes, from repeating the count or the reward.
 */
#include "Game/Core/Menus/GameOverMenu.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/Engine.h"
#include "Engine/Share/ShareSheet.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Menus/DeferredPurchases.h"
#include "Game/Core/Menus/InfoPopups.h"
#include "Game/Core/Menus/ShareImageFile.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Store/InGameStoreMenu.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/IStoreManager.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Shell::MenuSystem {
namespace {

using Topic = Game::MessageBus::Topic;
using TovelGames::Framework::Core::Logging::Logger;

constexpr stavo::Color DoublerGold = stavo::Color::FromRgb8(218, 155, 45);
constexpr stavo::Color DoublerBrown = stavo::Color::FromRgb8(120, 90, 33);
constexpr const char* ShareSubject = "Plovix!";
constexpr const char* ShareText = "Beat my score! #plovixgame";

void Write(const stavo::Ref<ITextElement>& text, std::int32_t value) {
  if (ITextElement* element = text.Get()) element->SetText(std::to_string(value));
}

// Rounds up, so a positive value leaves zero on the first step: 10 at a share of 0.01 shows 1, and
// 7 at 0.5 shows 4.
std::int32_t Counted(std::int32_t value, float share) {
  return static_cast<std::int32_t>(std::ceil(static_cast<float>(value) * share));
}

// Without a registered bus the event is dropped silently.
void Publish(Topic topic, sys::Object origin) {
  if (const auto bus = PlovixServiceProvider::GetService<Game::MessageBus>()) {
    bus->Publish(Game::MessageBus::Event(topic, std::move(origin)));
  }
}

// Acts on the current event system as a whole, not on this screen alone, so a call with false
// needs a later call with true.
void SetUIInput(bool enabled) {
  if (const stavo::Ref<stavo::EventSystem> events = stavo::EventSystem::current()) events->SetEnabled(enabled);
}

stavo::TweenHandle RealTimeValue(float from, float to, const stavo::Component& target, std::function<void(float)> step) {
  const stavo::TweenHandle tween = stavo::Tweens::Value(from, to, GameOverMenu::CountSeconds, std::move(step), target);
  // Unscaled time keeps the counters running while game time is slowed or stopped.
  tween->SetEase(stavo::Ease::OutQuad).SetTimeBase(stavo::TweenTimeBase::Unscaled);
  return tween;
}

// "coin_info_first_display_key" and its kind: stored false once the popup has been opened.
bool FirstDisplay(const char* key) { return ServiceProvider::GetDB()->GetBool(key, true); }

}  // namespace

GameOverMenu::GameOverMenu(MenuType type, bool isOverlay) : Menu(type, isOverlay) {}

GameOverMenu::~GameOverMenu() = default;

void GameOverMenu::Awake() {
  levels_ = PlovixServiceProvider::GetService<Game::LevelManager>();
  if (!levels_) return;
  // The handlers hold this Ref and test it before use, so they do nothing once the screen is gone.
  const stavo::Ref<GameOverMenu> self = Self();
  // Subscribed this early because OnMenuDidAppear calls RewardExperience, and the level widget
  // moves just through these two events.
  experienceUpdate_ = levels_->OnExperienceUpdate().Subscribe([self](std::int32_t) {
    if (self) self->OnExperienceUpdate();
  });
  levelUp_ = levels_->OnLevelUp().Subscribe([self](std::int32_t older, std::int32_t newer) {
    if (self) self->OnLevelUp(older, newer);
  });
}

// The empty follow-up asks for the purchase announcements alone; nothing on this screen waits for
// them.
void GameOverMenu::Start() { AfterDeferredPurchases({}); }

void GameOverMenu::OnDestroy() {
  if (levels_) {
    // Removed by the handles kept in Awake, so the manager's events do not collect handlers from
    // screens that have closed.
    levels_->OnExperienceUpdate().Unsubscribe(experienceUpdate_);
    levels_->OnLevelUp().Unsubscribe(levelUp_);
  }
}

void GameOverMenu::OnMenuWillAppear() {
  Menu::OnMenuWillAppear();
  if (_didAnimate) return;
  ShowCoinColours();
  // The mark shows until its popup has been opened once; OnCoinInfo and OnPlovixInfo store that.
  if (stavo::SceneObject* mark = coinsQuestionMarkObject.Get()) mark->SetActive(FirstDisplay(COIN_INFO_FIRST_DISPLAY_KEY));
  if (stavo::SceneObject* mark = plovixQuestionMarkObject.Get()) mark->SetActive(FirstDisplay(PLOVIX_INFO_FIRST_DISPLAY_KEY));
  if (ITextElement* feedback = feedbackText.Get()) {
    const LocalizationKeys key = feedbackKeys[static_cast<std::size_t>(stavo::Random::Range(0, static_cast<int>(feedbackKeys.size())))];
    feedback->SetText(ServiceProvider::GetLocalization()->GetStringOfKeyValue(static_cast<std::int32_t>(key), std::nullopt).value_or(""));
  }
  // These zeros are also the start of the count: SetCircleProgress later reads the shown text and
  // the fill back as its starting points.
  SetScore(0, false);
  SetCircleProgress(coinsGainedText, coinCircle, 0, 0, false);
  SetCircleProgress(mergeCountText, mergeCircle, 0, 0, false);
  ShowLevel();
}

void GameOverMenu::ShowCoinColours() {
  const auto store = PlovixServiceProvider::GetService<IStoreManager>();
  if (!store || !store->hasCoinDoubler()) return;
  // A text element that does not implement IColorable keeps its own colour.
  if (auto* text = dynamic_cast<IColorable*>(coinsGainedText.Get())) text->SetColor(DoublerGold);
  if (IFillImage* circle = coinCircle.Get()) circle->SetColor(DoublerGold);
  if (auto* title = dynamic_cast<IColorable*>(coinsGainedTitleText.Get())) title->SetColor(DoublerBrown);
}

float GameOverMenu::LevelProgress() const {
  if (!levels_) return 0;
  const auto required = static_cast<float>(levels_->experienceRequiredForNextLevel());
  // 50 earned of 200 required gives 0.25; a flat curve, where nothing is required, gives 0 instead
  // of a division by zero.
  return required > 0 ? static_cast<float>(levels_->experienceEarnedSinceLastLevel()) / required : 0.0f;
}

void GameOverMenu::ShowLevel() {
  if (!levels_) return;
  LevelWidget* widget = levelWidget.Get();
  if (widget == nullptr) return;
  widget->SetLevel(levels_->level());
  widget->SetProgress(LevelProgress());
}

void GameOverMenu::OnMenuDidAppear() {
  Menu::OnMenuDidAppear();
  if (_didAnimate) return;
  SetScore(score, true);
  SetCircleProgress(coinsGainedText, coinCircle, coin, 1, animateCircles);
  SetCircleProgress(mergeCountText, mergeCircle, merge, 1, animateCircles);
  // Set before RewardExperience, whose level-up can bring the reward screen up over this one; when
  // this screen appears again, both appearance methods stop at the flag.
  _didAnimate = true;
  if (stavo::SceneObject* grid = gridObject.Get()) grid->SetActive(false);
  PrepareShareImages();
  // Raises one of the two subscribed events: the experience update without a gain, the level-up
  // with one. It comes after ShowLevel has put the old state on the widget, so the animation has a
  // place to start from.
  if (levels_) levels_->RewardExperience();
}

void GameOverMenu::PrepareShareImages() {
  SharePanel* panel = sharePanel.Get();
  if (panel == nullptr) return;
  panel->OnMenuDidAppear();
  const stavo::Ref<GameOverMenu> self = Self();
  for (const stavo::Ref<ShareContent>& page : panel->shareContents()) {
    // Added once per page, since _didAnimate lets this method run once; a second subscription
    // would share the same image twice.
    page->OnShareImage().Subscribe([self](ShareContent& sender, const std::shared_ptr<stavo::Texture2D>& texture) {
      if (self) self->ShareImage(sender, texture);
    });
  }
  for (std::size_t i = 0; i < shareInfos.size(); ++i) {
    // The first flag is true for the last entry and the other two for the first: with three
    // entries, index 2 gets the first flag and index 0 the others, while a single entry gets all
    // three.
    panel->TakeScreenshot(shareInfos[i], gridObject, score, merge, i + 1 == shareInfos.size(), i == 0, i == 0);
  }
}

void GameOverMenu::SetScore(std::int32_t value, bool animated) {
  if (!animated) {
    Write(scoreText, value);
    return;
  }
  const stavo::Ref<GameOverMenu> self = Self();
  RealTimeValue(0, 1, *this, [self, value](float share) {
    // The tween runs over a share from 0 to 1, and the end writes the integer itself, because
    // large values lose digits as floats: 16777217 would become 16777216.
    if (self) Write(self->scoreText, share >= 1 ? value : Counted(value, share));
  });
}

void GameOverMenu::SetCircleProgress(const stavo::Ref<ITextElement>& text, const stavo::Ref<IFillImage>& circle,
                                     std::int32_t value, float progress, bool animated) {
  if (!animated) {
    Write(text, value);
    if (IFillImage* fill = circle.Get()) fill->SetFillAmount(progress);
    return;
  }
  if (IFillImage* fill = circle.Get()) {
    // The fill and the number run as two tweens of equal length, so they finish together even
    // though they cover different ranges.
    RealTimeValue(fill->fillAmount(), progress, *this, [circle, progress](float amount) {
      if (IFillImage* image = circle.Get()) image->SetFillAmount(amount >= progress ? progress : amount);
    });
  }
  float from = 0;
  // Continues from the number on display: 20 shown with a value of 80 starts at a share of 0.25. A
  // value of 0 is excluded because it would be the divisor.
  if (const ITextElement* shown = text.Get(); shown != nullptr && value != 0) {
    try {
      from = static_cast<float>(std::stoi(shown->GetText())) / static_cast<float>(value);
    } catch (const std::exception&) {
      from = 0;
    }
  }
  RealTimeValue(from, 1, *this, [text, value](float factor) { Write(text, factor >= 1 ? value : Counted(value, factor)); });
}

void GameOverMenu::OnExperienceUpdate() {
  if (LevelWidget* widget = levelWidget.Get()) widget->AnimateExperienceGain(LevelProgress());
}

// The widget fills the bar once per level gained and then to the new level's share; the level-up's
// coins are paid once that has run.
void GameOverMenu::OnLevelUp(std::int32_t olderLevel, std::int32_t newLevel) {
  // Leaves before paying, so the pending record stays in the store for a later
  // RewardCoinsAndPresentPopup.
  if (Game::Configuration::DefaultConfiguration().gameMode == Game::Configuration::Mode::Vanilla) return;
  const stavo::Ref<GameOverMenu> self = Self();
  auto payAndResume = [self] {
    GameOverMenu* screen = self.Get();
    if (screen != nullptr && screen->levels_ && screen->menuManager()) {
      screen->levels_->RewardCoinsAndPresentPopup(*screen->menuManager());
    }
    // Outside the test above, so input comes back even when the screen was destroyed during the
    // animation.
    SetUIInput(true);
  };
  // Switched off before the animation starts, so no button can leave the screen before the coins
  // are paid.
  SetUIInput(false);
  LevelWidget* widget = levelWidget.Get();
  // With no widget there is no animation to report its end, so the payment runs at once and input
  // is not left off.
  if (widget == nullptr) {
    payAndResume();
    return;
  }
  widget->AnimateLevelUp(olderLevel, newLevel, LevelProgress(), std::move(payAndResume));
}

void GameOverMenu::OnHome() { Publish(Topic::GAME_GO_HOME, {}); }

// The event carries this screen as its origin, where OnHome sends an empty one.
void GameOverMenu::OnRestart() { Publish(Topic::GAME_RESTART, sys::Object(stavo::Ref<Menu>(*this))); }

void GameOverMenu::OnCoinInfo() {
  // Writes just on the first opening; later ones find the key already false.
  if (FirstDisplay(COIN_INFO_FIRST_DISPLAY_KEY)) ServiceProvider::GetDB()->SetBool(COIN_INFO_FIRST_DISPLAY_KEY, false, true);
  if (stavo::SceneObject* mark = coinsQuestionMarkObject.Get(); mark != nullptr && mark->ActiveSelf()) mark->SetActive(false);
  IMenuManager* menus = menuManager().Get();
  if (menus == nullptr) return;
  auto* popup = dynamic_cast<CoinInfoPopup*>(menus->PresentMenu(MenuType::CoinInformationPopup).Get());
  // Copies the text as it stands, so a popup opened during the count keeps the partial number.
  if (popup != nullptr && popup->coinText && coinsGainedText) popup->coinText->SetText(coinsGainedText->GetText());
}

void GameOverMenu::OnPlovixInfo() {
  // The same steps as OnCoinInfo under a separate key, so opening one popup leaves the other's
  // mark in place.
  if (FirstDisplay(PLOVIX_INFO_FIRST_DISPLAY_KEY)) ServiceProvider::GetDB()->SetBool(PLOVIX_INFO_FIRST_DISPLAY_KEY, false, true);
  if (stavo::SceneObject* mark = plovixQuestionMarkObject.Get(); mark != nullptr && mark->ActiveSelf()) mark->SetActive(false);
  IMenuManager* menus = menuManager().Get();
  if (menus == nullptr) return;
  auto* popup = dynamic_cast<PlovixInfoPopup*>(menus->PresentMenu(MenuType::PlovixInformationPopup).Get());
  if (popup != nullptr && popup->plovixText && mergeCountText) popup->plovixText->SetText(mergeCountText->GetText());
}

void GameOverMenu::OnLevelInfo() {
  if (IMenuManager* menus = menuManager().Get()) menus->PresentMenu(MenuType::LevelInformationPopup);
}

void GameOverMenu::OnStore() {
  IMenuManager* menus = menuManager().Get();
  if (menus == nullptr) return;
  if (auto* store = dynamic_cast<Game::InGameStoreMenu*>(menus->PresentMenu(MenuType::InGameStore).Get())) {
    store->didGameFinish = true;
  }
}

bool GameOverMenu::HandleBackButton() {
  // Back does the same as the home button.
  OnHome();
  return true;
}

// Completes at once, since this screen plays no entrance animation; a caller waiting for the
// callback is not held up.
void GameOverMenu::Present(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

bool GameOverMenu::ShareImage(ShareContent& sender, const std::shared_ptr<stavo::Texture2D>& texture) {
  std::filesystem::path path;
  // Encoding and writing are guarded together: a failure of either is logged and no share sheet
  // opens, yet the result is still true.
  try {
    path = ShareImageFile::Write(texture->EncodeToPNG());
  } catch (const std::exception& failure) {
    Logger::Factory::Create<GameOverMenu>().Error("The share image could not be written: {0}", std::string(failure.what()));
    return true;
  }
  // Copied because the callback may run after the page is gone.
  const std::string id = sender.ID;
  stavo::ShareSheet::Share(path, ShareSubject, std::string(ShareText) + " " + gameWebAddress,
                           [id](stavo::ShareResult result, const std::string& app) {
                             stavo::Console::Log("Share result: " + stavo::ToString(result) + ", selected app: " + app);
                             TovelGames::Framework::Services::Analytics::AnalyticsStringMap parameters;
                             parameters.Add("type", "share");
                             parameters.Add("content", id);
                             ServiceProvider::GetAnalytics()->TrackEvent("social", parameters);
                           });
  return true;
}

}  // namespace Plovix::Shell::MenuSystem
