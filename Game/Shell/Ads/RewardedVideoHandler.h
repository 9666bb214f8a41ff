#pragma once
// Keeps the main menu's rewarded-video button current and opens a rewarded-video popup when it is
// tapped: the lite one while a timed reward runs, for coin-doubler owners and before the store has
// its products, else the one that also sells the coin doubler.

#include <memory>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Ads/RewardedButton.h"
#include "Game/Shell/Menus/IMenuManager.h"

namespace Plovix::Shell {

class RewardedVideoManager;

class RewardedVideoHandler final : public stavo::Component {
 public:
  // Scene data.
  stavo::Ref<MenuSystem::IMenuManager> menuManager;
  stavo::Ref<RewardedButton> rewardedButton;

  // The rewarded-video button.
  void OnVideoReward();

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void UpdateButton();

  std::shared_ptr<RewardedVideoManager> manager_;
  sys::SubscriptionId activeSubscription_ = 0;
  sys::SubscriptionId expireSubscription_ = 0;
  sys::SubscriptionId updateSubscription_ = 0;
};

}  // namespace Plovix::Shell
