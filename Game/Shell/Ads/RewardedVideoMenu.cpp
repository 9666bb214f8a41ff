/*
 * Shows the coins earned as a circle that fills in stages while the number grows, driven by the
 * CoinFlow routine from OnMenuDidAppear. The flow ends with an accept button that closes the
 * popup, after a timed-reward multiplication where one applies, or with an offer to watch a video.
 * After that offer the work goes on in handlers of the manager's events, subscribed from appearing
 * until disappearing or destruction. `coinsEarnedAccumulated` carries the total from step to step,
 * and `coinsEarnedRewarded` holds the part credited through finance.
 */
#include "Game/Shell/Ads/RewardedVideoMenu.h"

#include <algorithm>
#include <cctype>

#include "Base/Format.h"
#include "Base/Saturated.h"
#include "Game/Shell/Ads/RewardedScreenParts.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/IStoreManager.h"

namespace Plovix::Shell {
namespace {

using namespace RewardedScreenParts;
using TovelGames::Framework::Services::Advertising::AdTypes::RewardedAdNotificationType;
using TovelGames::Framework::Services::Finance::Reason;

// A missing store service counts as not owning the purchase.
bool OwnsCoinDoubler() {
  const auto store = PlovixServiceProvider::GetService<IStoreManager>();
  return store && store->hasCoinDoubler();
}

bool OwnsRemoveAds() {
  const auto store = PlovixServiceProvider::GetService<IStoreManager>();
  return store && store->hasRemoveAds();
}

std::int32_t CoinMultiplier() {
  const auto netConfig = PlovixServiceProvider::GetService<NetConfigManager>();
  // Without the service, a default-constructed configuration supplies the multiplier.
  return netConfig ? netConfig->coinMultiplier() : NetConfigManager().coinMultiplier();
}

// Changes ASCII letters only: bytes from 0x80 up pass through, so multi-byte UTF-8 characters stay
// intact. The unsigned parameter keeps negative char values away from tolower, where they would be
// undefined behaviour.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
  return text;
}

constexpr float kCircleSeconds = 1.0F;

}  // namespace

void RewardedVideoMenu::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  SetText(infoText, "coins earned");
  HideButtons();
  // The count animation starts from the number it finds in this text, so a total left from an
  // earlier showing has to be reset.
  SetText(coinText, "0");
  if (IFillImage* circle = coinCircle.Get()) circle->SetFillAmount(0.0F);
  if (OwnsCoinDoubler()) {
    SetColor(coinText, Golden);
    if (IFillImage* circle = coinCircle.Get()) circle->SetColor(Golden);
    SetColor(coinTitleText, GoldenTitle);
  }
}

void RewardedVideoMenu::OnMenuDidAppear() {
  Popup::OnMenuDidAppear();
  StartRoutine(CoinFlow());
  manager_ = RewardedVideoManager::Bound();
  if (!manager_) return;
  receivedSubscription_ = manager_->OnRewardReceived.Subscribe([this](RewardedVideoManager&) { HandleOnRewardReceived(); });
  dismissSubscription_ = manager_->OnRewardDismiss.Subscribe([this](RewardedVideoManager&) { HandleOnAdEnd(); });
}

void RewardedVideoMenu::OnMenuDidDisappear() {
  Popup::OnMenuDidDisappear();
  StopListening();
}

// The popup may go with its scene while it shows: the manager outlives it and must not call it then.
void RewardedVideoMenu::OnDestroy() {
  StopListening();
  Popup::OnDestroy();
}

// Reached from both OnMenuDidDisappear and OnDestroy; resetting `manager_` makes the second call
// do nothing.
void RewardedVideoMenu::StopListening() {
  if (!manager_) return;
  manager_->OnRewardReceived.Unsubscribe(receivedSubscription_);
  manager_->OnRewardDismiss.Unsubscribe(dismissSubscription_);
  manager_.reset();
}

bool RewardedVideoMenu::HandleBackButton() {
  OnClose();
  return true;
}

void RewardedVideoMenu::OnClose() {
  if (MenuSystem::IMenuManager* manager = menuManager().Get()) manager->Pop();
  if (onClose) onClose(*this);
  // Reset last, so that the flag still holds its value while `onClose` runs.
  didWatchVideoAD = false;
}

void RewardedVideoMenu::OnWatch() {
  if (!manager_ || !manager_->isVideoAvailable()) return;
  manager_->NotifyRewardedAd(RewardedAdNotificationType::DidPromptAccept | RewardedAdNotificationType::DidSurfaceClick,
                             RewardedSurfaces::EarnDoubleCoin);
  // No callback is needed, since a credited video reaches this popup through OnRewardReceived.
  manager_->ShowVideo(nullptr, RewardedSurfaces::EarnDoubleCoin);
}

bool RewardedVideoMenu::ShouldShowRewardedVideoFlow() const {
  // With mediation on, the flag alone decides; whether a video is loaded or remove-ads is owned
  // plays no part.
  if (enableRewardedVideoMediation) return isVideoRewardActive;
  const auto manager = RewardedVideoManager::Bound();
  const bool videoAvailable = manager && manager->isVideoAvailable();
  const bool suppressedByRemoveAds = OwnsRemoveAds() && NetConfigManager().disableRewardedVideoOnRemoveAds();
  return videoAvailable && !suppressedByRemoveAds;
}

stavo::Routine RewardedVideoMenu::CoinFlow() {
  // Input stays off while the numbers run and is turned on again by the step that next waits for
  // the player.
  SetInputEnabled(false);
  HideButtons();
  const bool videoFlow = ShouldShowRewardedVideoFlow();
  const bool coinDoubler = OwnsCoinDoubler();
  // Leaves room for the later stages: with both the doubler and the video flow the circle stops at
  // 0.25, 0.5 and 1, with only one of them at 0.5 and 1.
  const float firstFill = videoFlow && coinDoubler ? 0.25F : 0.5F;
  co_yield stavo::WaitForSeconds{0.1F};

  SetText(infoText, Text(LocalizationKeys::REWARDED_COINS_EARNED));
  coinsEarnedAccumulated = coinsEarnedRaw;
  co_yield AnimateCircleProgress(coinText, coinCircle, coinsEarnedAccumulated, firstFill, kCircleSeconds);

  if (coinDoubler) co_yield DoublingStep(videoFlow ? 0.5F : 1.0F);

  if (!videoFlow) {
    CloseWithAccept();
  } else if (enableRewardedVideoMediation) {
    co_yield TimedRewardStep();
  } else {
    AskForVideo();
  }
}

stavo::Routine RewardedVideoMenu::DoublingStep(float targetFill) {
  SetInputEnabled(true);
  ShowOnly(acceptButton);
  // The player sees the plain amount and accepts it before the doubling is shown.
  co_yield WaitForClick(acceptButton);
  HideButtons();
  SetInputEnabled(false);
  SetText(infoText, Text(LocalizationKeys::REWARDED_DOUBLE_BOOSTER));
  SetColor(infoText, Golden);
  // Wide arithmetic with saturation: 1500000000 doubled gives 2147483647 instead of overflowing.
  coinsEarnedAccumulated = sys::SaturatedInt32(std::int64_t{coinsEarnedAccumulated} * 2);
  co_yield AnimateCircleProgress(coinText, coinCircle, coinsEarnedAccumulated, targetFill, kCircleSeconds);
  co_yield stavo::WaitForSeconds{0.5F};
}

// The multiplication is accepted with a tap and credited inside the flow, so no video and no
// manager event are involved.
stavo::Routine RewardedVideoMenu::TimedRewardStep() {
  ShowOnly(acceptButton);
  SetInputEnabled(true);
  co_yield WaitForClick(acceptButton);
  SetInputEnabled(false);
  HideButtons();
  SetColor(infoText, PlainText);
  SetText(infoText, Text(LocalizationKeys::COINS_DOUBLED));
  // Must come before the animation and the payout, which read the two totals it sets.
  MultiplyEarned(CoinMultiplier());
  co_yield AnimateCircleProgress(coinText, coinCircle, coinsEarnedAccumulated, 1.0F, kCircleSeconds);
  ServiceProvider::GetFinance()->Reward(Reason::VIDEO_REWARD, coinsEarnedRewarded);
  ServiceProvider::GetAudio()->PlayEffect("GAIN_COIN");
  CloseWithAccept();
}

// The flow routine ends after this with the watch and close buttons showing; a credit arrives
// later through HandleOnRewardReceived.
void RewardedVideoMenu::AskForVideo() {
  SetInputEnabled(true);
  if (const auto manager = RewardedVideoManager::Bound()) {
    manager->NotifyRewardedAd(RewardedAdNotificationType::DidPrompt | RewardedAdNotificationType::DidSurface,
                              RewardedSurfaces::EarnDoubleCoin);
  }
  SetVisible(watchButton, true);
  SetVisible(closeButton, true);
  SetVisible(acceptButton, false);
  SetColor(infoText, PlainText);
  const auto key = OwnsRemoveAds() ? LocalizationKeys::GAIN_ADDITIONAL_COINS_VIDEO : LocalizationKeys::GAIN_ADDITIONAL_COINS;
  SetText(infoText, sys::Format(Text(key), coinsEarnedAccumulated));
}

void RewardedVideoMenu::HandleOnRewardReceived() {
  didWatchVideoAD = true;
  MultiplyAndCredit();
}

void RewardedVideoMenu::MultiplyAndCredit() {
  MultiplyEarned(CoinMultiplier());
  // Started and not waited for, so the credit and the sound come while the count is still running;
  // TimedRewardStep waits for the animation first.
  StartRoutine(AnimateCircleProgress(coinText, coinCircle, coinsEarnedAccumulated, 1.0F, kCircleSeconds));
  ServiceProvider::GetFinance()->Reward(Reason::VIDEO_REWARD, coinsEarnedRewarded);
  ServiceProvider::GetAudio()->PlayEffect("GAIN_COIN");
}

void RewardedVideoMenu::MultiplyEarned(std::int32_t multiplier) {
  // With 100 coins and a multiplier of 3 the reward is 200 and the total becomes 300. The reward
  // has to be computed first, because the next step overwrites the total it is based on.
  coinsEarnedRewarded = sys::SaturatedInt32(std::int64_t{coinsEarnedAccumulated} * (std::int64_t{multiplier} - 1));
  coinsEarnedAccumulated = sys::SaturatedInt32(std::int64_t{coinsEarnedAccumulated} * multiplier);
}

void RewardedVideoMenu::HandleOnAdEnd() {
  CloseWithAccept();
  SetText(infoText, LowerCase(Text(didWatchVideoAD ? LocalizationKeys::GREAT : LocalizationKeys::OKAY)));
}

void RewardedVideoMenu::ShowOnly(const stavo::Ref<stavo::Button>& button) {
  HideButtons();
  SetVisible(button, true);
}

void RewardedVideoMenu::HideButtons() {
  SetVisible(watchButton, false);
  SetVisible(closeButton, false);
  SetVisible(acceptButton, false);
}

void RewardedVideoMenu::CloseWithAccept() {
  SetInputEnabled(true);
  ShowOnly(acceptButton);
  if (stavo::Button* accept = acceptButton.Get()) {
    // WaitForClick leaves its listeners on the button, and a repeated call would add another
    // OnClose, so that one tap would pop the menu stack twice.
    accept->RemoveAllClickListeners();
    accept->AddClickListener([this] { OnClose(); });
  }
}

}  // namespace Plovix::Shell
