/*
 * Checks the rewarded video first and then the interstitial, each independently of the other.
 */
#include "Game/Shell/Ads/AdExtensions.h"

#include "Game/Shell/Ads/IRewardedVideoManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

void AdExtensions::PersistAdStatus(const TovelGames::Framework::Services::Advertising::IAdvertisingService&) {
  if (const auto rewardedVideos = PlovixServiceProvider::GetService<IRewardedVideoManager>();
      rewardedVideos && !rewardedVideos->isVideoAvailable()) {
    rewardedVideos->PrepareRewardedVideo();
  }
  const auto ads = ServiceProvider::GetAdManager();
  // With ads removed CanShowInterstitial is false too, but PrepareInterstitial then returns
  // without loading anything.
  if (!ads->CanShowInterstitial()) ads->PrepareInterstitial();
}

}  // namespace Plovix::Shell
