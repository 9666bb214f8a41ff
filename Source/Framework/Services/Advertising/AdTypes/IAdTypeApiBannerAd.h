/*
 * Describes what the game can do with banners: the common ad operations plus placement and hiding.
 * Banners are not cacheable here, so there is no loading ahead and no loaded or dismissed event.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdEventArgs/BannerAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApi.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiEvents.h"
#include "Source/Framework/Services/Advertising/AdsConsts.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdTypeApiBannerAd
    : public IAdTypeApi,
      public IAdTypeApiEvent<AdEventArgs::BannerAdEventArgs, AdEventArgs::BannerAdFailedToDisplayEventArgs>,
      public IAdTypeApiFailedMemoryThreshold<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs> {
 public:
  // Names no slot; an implementation has to supply the slot and the safe-area choice that the
  // adapter's SetPosition also takes.
  virtual void SetPosition(BannerPosition position) = 0;
  // Distinct from Destroy, which the adapter likewise offers as a separate operation.
  virtual void Hide() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
