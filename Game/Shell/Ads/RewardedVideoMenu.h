#pragma once
// The coins-earned popup shown at the end of a game. It counts up the game's coins, shows the coin
// doubler's doubling when the player owns it, and then either offers one video that multiplies the
// coins (legacy flow) or pays the multiplication of a timed video reward that was active for this
// game (mediation flow). The game hands it the game's coins and reads back what to show and what a
// video added when it closes.

#include <cstdint>
#include <functional>
#include <memory>

#include "Base/Event.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell {

class RewardedVideoManager;

class RewardedVideoMenu : public MenuSystem::Popup {
 public:
  explicit RewardedVideoMenu(MenuSystem::MenuType type = MenuSystem::MenuType::RewardedVideo, bool isOverlay = false)
      : Popup(type, isOverlay) {}

  // Scene data.
  stavo::Ref<stavo::Button> watchButton;
  stavo::Ref<stavo::Button> closeButton;
  stavo::Ref<stavo::Button> acceptButton;
  stavo::Ref<stavo::Button> popupCloseButton;
  stavo::Ref<IFillImage> coinCircle;
  stavo::Ref<ITextElement> coinText;
  stavo::Ref<ITextElement> coinTitleText;
  stavo::Ref<ITextElement> infoText;

  // Set by the game before the screen appears: the game's coins, whether a timed video reward ran for
  // it, and the game configuration's "enable_rewarded_video_mediation".
  std::int32_t coinsEarnedRaw = 0;
  bool isVideoRewardActive = false;
  bool enableRewardedVideoMediation = false;
  std::function<void(RewardedVideoMenu& menu)> onClose;

  // Read by the game when the screen closes: the coins for the game-over screen, and the extra coins
  // a video earned.
  std::int32_t coinsEarnedAccumulated = 0;
  std::int32_t coinsEarnedRewarded = 0;
  bool didWatchVideoAD = false;

  void OnMenuWillAppear() override;
  void OnMenuDidAppear() override;
  void OnMenuDidDisappear() override;
  bool HandleBackButton() override;
  void OnClose() override;
  // The watch button: a video on the end-of-game surface when one is available.
  void OnWatch();

 protected:
  void OnDestroy() override;

 private:
  bool ShouldShowRewardedVideoFlow() const;
  stavo::Routine CoinFlow();
  stavo::Routine DoublingStep(float targetFill);
  stavo::Routine TimedRewardStep();
  void AskForVideo();
  void HandleOnRewardReceived();
  void HandleOnAdEnd();
  // Multiplies the shown coins by the configured multiplier and credits the difference.
  void MultiplyAndCredit();
  // The earned coins times the multiplier and the share the video added, held at the 32-bit bounds.
  void MultiplyEarned(std::int32_t multiplier);
  void ShowOnly(const stavo::Ref<stavo::Button>& button);
  void HideButtons();
  void CloseWithAccept();
  void StopListening();

  std::shared_ptr<RewardedVideoManager> manager_;
  sys::SubscriptionId receivedSubscription_ = 0;
  sys::SubscriptionId dismissSubscription_ = 0;
};

}  // namespace Plovix::Shell
