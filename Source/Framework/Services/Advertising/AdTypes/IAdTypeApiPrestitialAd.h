/*
 * Puts together the game's view of prestitials: showing, loading ahead, and events for display,
 * skipping, dismissal and load results. Compared with interstitials it leaves out surface names,
 * offer images and memory-threshold reports.
 */
#pragma once

#include <memory>

#include "Source/Framework/Services/Advertising/AdEventArgs/PrestitialAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApi.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiEvents.h"
#include "Source/Framework/Services/Advertising/GuardZone/IGuardFailedToDisplay.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// No using declarations are needed as in the interstitial interface, because no overload of Show
// is added that could hide the inherited one.
class IAdTypeApiPrestitialAd
    : public IAdTypeApi,
      public IAdTypeApiEvent<AdEventArgs::PrestitialAdEventArgs, AdEventArgs::PrestitialAdFailedToDisplayEventArgs>,
      public IAdTypeApiSkippableEvent<AdEventArgs::PrestitialAdEventArgs>,
      public IAdTypeApiCacheable,
      public IAdTypeApiCacheableEvent<AdEventArgs::PrestitialAdEventArgs,
                                      AdEventArgs::PrestitialAdFailedToLoadEventArgs>,
      public IAdTypeApiDismissibleEvent<AdEventArgs::PrestitialAdEventArgs> {
 public:
  using FinalizeCallback = GuardZone::GuardFinalizeCallback<AdEventArgs::PrestitialAdEventArgs,
                                                            AdEventArgs::PrestitialAdFailedToDisplayEventArgs>;

  // The zone is returned with shared ownership, and its callback is typed for prestitial display
  // and failure arguments.
  virtual std::shared_ptr<GuardZone::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      FinalizeCallback onFinalize) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
