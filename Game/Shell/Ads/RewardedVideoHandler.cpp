/*
 * Subscribes to the manager's active, expire and update events, each of which redraws the button
 * from the manager's current state. The button is also redrawn at start, when the application
 * resumes and after a tap. The manager is held from Start to OnDestroy, where the subscriptions
 * are released.
 */
#include "Game/Shell/Ads/RewardedVideoHandler.h"

#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/IStoreManager.h"

namespace Plovix::Shell {

void RewardedVideoHandler::Start() {
  manager_ = RewardedVideoManager::Bound();
  // Comes before the check, so that the button gets its passive look even when no manager is
  // bound.
  UpdateButton();
  if (!manager_) return;
  const auto update = [this](RewardedVideoManager&) { UpdateButton(); };
  activeSubscription_ = manager_->OnRewardActive.Subscribe(update);
  expireSubscription_ = manager_->OnRewardExpire.Subscribe(update);
  updateSubscription_ = manager_->OnRewardUpdate.Subscribe(update);
}

// The subscribed callbacks capture this component and the manager can outlive it, so they must be
// gone before the component is.
void RewardedVideoHandler::OnDestroy() {
  if (!manager_) return;
  manager_->OnRewardActive.Unsubscribe(activeSubscription_);
  manager_->OnRewardExpire.Unsubscribe(expireSubscription_);
  manager_->OnRewardUpdate.Unsubscribe(updateSubscription_);
  manager_.reset();
}

void RewardedVideoHandler::OnApplicationPause(bool paused) {
  // Shows the current remaining time at once on resuming, instead of waiting for the manager's
  // next tick.
  if (!paused) UpdateButton();
}

void RewardedVideoHandler::UpdateButton() {
  RewardedButton* button = rewardedButton.Get();
  if (button == nullptr) return;
  if (manager_ && manager_->hasActiveRerward()) {
    button->UpdateWithTimeSpan(manager_->activeReward->duration, manager_->activeReward->remainingTime());
  } else {
    button->DeActivate();
  }
}

void RewardedVideoHandler::OnVideoReward() {
  const auto store = PlovixServiceProvider::GetService<IStoreManager>();
  const bool lite = (manager_ && manager_->hasActiveRerward()) || (store && store->hasCoinDoubler()) ||
                    !ServiceProvider::GetStore()->didFetchProducts();
  if (MenuSystem::IMenuManager* menus = menuManager.Get()) {
    menus->PresentMenu(lite ? MenuSystem::MenuType::RewardedVideoLitePopup : MenuSystem::MenuType::RewardedVideoPopup);
  }
  RewardedVideoManager::TrackEvent("clicked");
  UpdateButton();
}

}  // namespace Plovix::Shell
