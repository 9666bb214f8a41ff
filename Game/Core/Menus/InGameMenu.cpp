/*
 * Keeps the in-play display in step with the game: the bus brings the running score, listeners
 * bring the high score and the coin balance, and the level manager's events drive the level bar.
 * Start writes the current values and then subscribes, so the display does not wait for a first
 * event; Unsubscribe undoes all of it on destruction. Callbacks hold a scene reference to the
 * screen and test it before use, as they are kept by services and tweens that the screen does not
 * own. Each showing also looks for an app update and then for a level-up still to be paid.
 */
#include "Game/Core/Menus/InGameMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Menus/CelebrationEffects.h"
#include "Game/Core/Score/BusEventValues.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/StoreManager.h"

namespace Plovix::Shell::MenuSystem {
namespace {

using Topic = Game::MessageBus::Topic;

// The coin doubler's colours of the balance.
constexpr stavo::Color DoublerTextColour = stavo::Color::FromRgb8(120, 90, 33);
constexpr stavo::Color DoublerIconColour = stavo::Color::FromRgb8(218, 155, 45);

constexpr const char* LevelUpEffect = "NEW_RECORD";
constexpr stavo::Vector3 StarfillPosition{-35, 0, 0};
constexpr stavo::Vector3 FirstConfettiPosition{50, 0, 0};
constexpr stavo::Vector3 SecondConfettiPosition{-50, 0, 0};
constexpr float StarfillSeconds = 2;
constexpr float ConfettiSeconds = 5;
constexpr float SecondConfettiDelay = 0.5f;

// Takes 64 bits so that scores, balances and levels share one path; a missing text element is
// skipped.
void Write(const stavo::Ref<ITextElement>& text, std::int64_t value) {
  if (ITextElement* element = text.Get()) element->SetText(std::to_string(value));
}

}  // namespace

InGameMenu::~InGameMenu() = default;

void InGameMenu::Start() {
  _messageBus = PlovixServiceProvider::GetService<Game::MessageBus>();
  if (_messageBus) _messageBus->Subscribe(Topic::SCORE_UPDATE, *this);
  if (const auto score = PlovixServiceProvider::GetService<Game::IScoreManager>()) Write(scoreText, score->rawScore());
  const auto highScore = ServiceProvider::GetHighScore();
  const auto finance = ServiceProvider::GetFinance();
  Write(highScoreText, highScore->GetHighScore());
  Write(coinText, finance->GetBalance());

  const stavo::Ref<InGameMenu> self = Self();
  // Kept in a member because Unsubscribe hands the same listener back to have it removed.
  highScoreListener_ = [self](std::int64_t score) {
    if (self) Write(self->highScoreText, score);
  };
  highScore->AddListener(highScoreListener_);
  balanceListener_ = [self](std::int32_t coins) {
    if (self) Write(self->coinText, coins);
  };
  finance->AddBalanceUpdateListener(balanceListener_);
  // Marks that both listeners were added, so that Unsubscribe leaves the two services alone if
  // Start never got here.
  subscribed_ = true;

  ShowCoinColours();
  // The update event is reached through StoreManager, not the interface, hence the cast; with
  // another kind of store the colours are set just once, above.
  if (const auto store = std::dynamic_pointer_cast<StoreManager>(PlovixServiceProvider::GetService<IStoreManager>())) {
    storeUpdate_ = store->OnStoreUpdate().Subscribe([self](StoreManager&) {
      if (self) self->ShowCoinColours();
    });
  }

  levels_ = PlovixServiceProvider::GetService<Game::LevelManager>();
  // The level part comes last, so leaving here skips nothing else; the level texts and the bar
  // then stay as the scene set them.
  if (!levels_) return;
  UpdateLevels(levels_->levelAchieved());
  levelUpAchieved_ = levels_->OnLevelUpAchieved().Subscribe([self](std::int32_t level) {
    if (self) self->OnLevelUpAchieved(level);
  });
  experienceUpdate_ = levels_->OnExperienceUpdate().Subscribe([self](std::int32_t) {
    if (self && self->levels_) self->UpdateLevels(self->levels_->levelAchieved());
  });
}

// Without the doubler the scene's own colours stay. The balance text is coloured only if its
// element is an IColorable too.
void InGameMenu::ShowCoinColours() {
  const auto store = PlovixServiceProvider::GetService<IStoreManager>();
  if (!store || !store->hasCoinDoubler()) return;
  if (auto* text = dynamic_cast<IColorable*>(coinText.Get())) text->SetColor(DoublerTextColour);
  if (IColorable* icon = coinIcon.Get()) icon->SetColor(DoublerIconColour);
}

void InGameMenu::OnEvent(const Game::MessageBus::Event& event) {
  if (event.topic != Topic::SCORE_UPDATE) return;
  Write(scoreText, Game::EventValue<std::int32_t>(event, "score"));
}

// Writes both level numbers at once, then slides the bar to the new share of the level. With the
// bar at 0.25 and 300 of 400 points earned, the target is 0.75; the change of 0.5 asks for 5
// seconds and is cut to 1. A change of 0.07 takes 0.7 seconds, and one below 0.05 still takes 0.5.
void InGameMenu::UpdateLevels(std::int32_t level) {
  Write(LevelText, level);
  Write(NextLevelText, static_cast<std::int64_t>(level) + 1);
  if (!levels_) return;
  // Starting from the fill on screen lets an update that comes in mid-animation go on from there
  // without a jump.
  const float from = ProgressBar ? ProgressBar->fillAmount() : 0.0f;
  const auto required = static_cast<float>(levels_->experienceRequiredForNextLevel());
  // A requirement of zero gives an empty bar instead of a division by zero.
  const float to = required > 0 ? static_cast<float>(levels_->experienceEarnedSinceLastLevel()) / required : 0.0f;
  stavo::SceneObject* marker = ScoreObject.Get();
  // The marker carries the tween, so without it the bar and the percentage are not animated
  // either.
  if (marker == nullptr) return;
  // An older tween still running would go on writing its own values to the same marker, bar and
  // text.
  stavo::Tweens::Cancel(*marker);
  const float seconds = std::clamp(std::abs(from - to) * 10, MinBarSeconds, MaxBarSeconds);
  const stavo::Ref<InGameMenu> self = Self();
  stavo::Tweens::Value(from, to, seconds, [self](float value) {
    InGameMenu* hud = self.Get();
    if (hud == nullptr) return;
    if (stavo::SceneObject* object = hud->ScoreObject.Get()) {
      stavo::Vector3 position = stavo::LocalPositionOf(*object);
      // Maps the share to the marker's travel: 0 gives -450, 0.5 gives 0 and 1 gives 450.
      position.x = value * 2 * MarkerHalfTravel - MarkerHalfTravel;
      stavo::SetLocalPosition(*object, position);
    }
    if (IFillImage* bar = hud->ProgressBar.Get()) bar->SetFillAmount(std::clamp(value, 0.0f, 100.0f));
    if (ITextElement* progress = hud->ScoreProgress.Get()) {
      // The cast drops the fraction, so 0.756 shows as %75.
      progress->SetText("%" + std::to_string(static_cast<std::int32_t>(value * 100)));
    }
  }, stavo::TweenTarget(*marker))->SetEase(stavo::Ease::OutQuart);
}

void InGameMenu::OnLevelUpAchieved(std::int32_t newLevel) {
  // Must come before UpdateLevels, which takes the bar's fill as its start: otherwise the bar
  // would slide back from the old level's fill instead of growing from empty.
  if (IFillImage* bar = ProgressBar.Get()) bar->SetFillAmount(0);
  UpdateLevels(newLevel);
  ServiceProvider::GetAudio()->PlayEffect(LevelUpEffect, 1, 1, false);
  if (stavo::SceneObject* next = NextLevelObject.Get()) {
    CelebrationEffects::Play(CelebrationEffects::Starfill, *next, StarfillPosition, StarfillSeconds);
  }
  stavo::SceneObject* bar = ProgressBarObject.Get();
  if (bar == nullptr) return;
  CelebrationEffects::Play(CelebrationEffects::Confetti, *bar, FirstConfettiPosition, ConfettiSeconds);
  const stavo::Ref<stavo::SceneObject> barObject(*bar);
  // The tween does nothing but wait half a second before the second burst, on the other side of
  // the bar. The bar is looked up again at the end, as it may be gone by then.
  stavo::Tweens::Value(0, 1, SecondConfettiDelay, [](float) {}, stavo::TweenTarget(*bar))->OnComplete([barObject] {
    if (stavo::SceneObject* target = barObject.Get()) {
      CelebrationEffects::Play(CelebrationEffects::Confetti, *target, SecondConfettiPosition, ConfettiSeconds);
    }
  });
}

void InGameMenu::OnPause() {
  // The screen only publishes the request, with itself as the event's object; pausing is left to
  // the topic's subscribers.
  if (_messageBus) _messageBus->Publish(Game::MessageBus::Event(Topic::GAME_PAUSE, sys::Object(Self())));
}

void InGameMenu::OnStarterPack() {
  if (IMenuManager* menus = menuManager().Get()) menus->PresentMenu(MenuType::StarterPack);
}

bool InGameMenu::HandleBackButton() {
  OnPause();
  return true;
}

void InGameMenu::Present(std::function<void()> onComplete) {
  // With nothing to animate, completion is reported within the call itself.
  if (onComplete) onComplete();
}

void InGameMenu::OnMenuDidAppear() {
  Menu::OnMenuDidAppear();
  OfferUpdate();
  if (levels_ && menuManager()) levels_->RewardCoinsAndPresentPopup(*menuManager());
}

// Does nothing once the update manager has notified its listeners. An update already known is
// offered at once and reported as handled here; otherwise the screen waits for the event. The
// stored id keeps later showings from subscribing a second time, which would open two popups for
// one update.
void InGameMenu::OfferUpdate() {
  const auto updates = PlovixServiceProvider::GetService<UpdateManager>();
  if (!updates || updates->didNotifyListeners()) return;
  if (updates->isUpdateAvailable()) {
    HandleOnUpdateAvailable();
    updates->OnHandleUpdateManually();
    return;
  }
  if (updateAvailable_ != 0) return;
  const stavo::Ref<InGameMenu> self = Self();
  updateAvailable_ = updates->OnUpdateAvailable().Subscribe([self](const std::string&) {
    if (self) self->HandleOnUpdateAvailable();
  });
}

void InGameMenu::HandleOnUpdateAvailable() {
  IMenuManager* menus = menuManager().Get();
  if (menus == nullptr) return;
  auto* popup = dynamic_cast<GenericPopup*>(menus->PresentMenu(MenuType::GenericPopup).Get());
  if (popup == nullptr) return;
  const auto text = ServiceProvider::GetLocalization()->GetStringOfKeyValue(
      static_cast<std::int32_t>(LocalizationKeys::FORCE_UPDATE), std::nullopt);
  if (ITextElement* info = popup->infoText.Get()) info->SetText(text.value_or(""));
  // The action holds the menu manager and not this screen, so the popup can still close itself
  // after the display is gone.
  const stavo::Ref<IMenuManager> stack = menuManager();
  popup->ShowActionButtons([stack] {
    if (const auto updates = PlovixServiceProvider::GetService<UpdateManager>()) updates->OpenStorePage();
    if (IMenuManager* manager = stack.Get()) manager->Pop();
  });
}

void InGameMenu::OnDestroy() { Unsubscribe(); }

// Works after a partial Start as well: each block tests its own handle and clears it, so a second
// call finds nothing left to do.
void InGameMenu::Unsubscribe() {
  if (_messageBus) _messageBus->Unsubscribe(Topic::SCORE_UPDATE, *this);
  _messageBus.reset();
  if (subscribed_) {
    ServiceProvider::GetHighScore()->RemoveListener(highScoreListener_);
    ServiceProvider::GetFinance()->RemoveBalanceUpdateListener(balanceListener_);
    subscribed_ = false;
  }
  if (storeUpdate_ != 0) {
    if (const auto store = std::dynamic_pointer_cast<StoreManager>(PlovixServiceProvider::GetService<IStoreManager>())) {
      store->OnStoreUpdate().Unsubscribe(storeUpdate_);
    }
    storeUpdate_ = 0;
  }
  if (updateAvailable_ != 0) {
    if (const auto updates = PlovixServiceProvider::GetService<UpdateManager>()) {
      updates->OnUpdateAvailable().Unsubscribe(updateAvailable_);
    }
    updateAvailable_ = 0;
  }
  if (levels_) {
    levels_->OnLevelUpAchieved().Unsubscribe(levelUpAchieved_);
    levels_->OnExperienceUpdate().Unsubscribe(experienceUpdate_);
    levels_.reset();
  }
}

}  // namespace Plovix::Shell::MenuSystem
