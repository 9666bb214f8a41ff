/*
 * Puts together the game's view of interstitials from small interfaces, one for each ability, with
 * the event interfaces bound to interstitial argument types. On top of these it adds forms of
 * showing that carry a surface name and a guard zone for failed displays. This is the one ad
 * format here that combines skipping, an offer image and a memory-threshold event.
 */
#pragma once

#include <memory>

#include "Source/Framework/Services/Advertising/AdEventArgs/InterstitialAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApi.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiEvents.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiOfferImage.h"
#include "Source/Framework/Services/Advertising/GuardZone/IGuardFailedToDisplay.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// IAdTypeApiCacheable does not derive from IAdTypeApi, so code holding only the general API
// reaches abilities like this through Cast, which gives null for a format without them.
class IAdTypeApiInterstitialAd
    : public IAdTypeApi,
      public IAdTypeApiEvent<AdEventArgs::InterstitialAdEventArgs, AdEventArgs::InterstitialAdFailedToDisplayEventArgs>,
      public IAdTypeApiFailedMemoryThreshold<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs>,
      public IAdTypeApiSkippableEvent<AdEventArgs::InterstitialAdEventArgs>,
      public IAdTypeApiCacheable,
      public IAdTypeApiCacheableEvent<AdEventArgs::InterstitialAdEventArgs,
                                      AdEventArgs::InterstitialAdFailedToLoadEventArgs>,
      public IAdTypeApiDismissibleEvent<AdEventArgs::InterstitialAdEventArgs>,
      public IAdTypeApiOfferImage {
 public:
  using FinalizeCallback =
      GuardZone::GuardFinalizeCallback<AdEventArgs::InterstitialAdEventArgs,
                                       AdEventArgs::InterstitialAdFailedToDisplayEventArgs>;

  using IAdTypeApi::Show;
  using IAdTypeApiCacheable::ShowIfAvailableOrPrecache;
  // Declaring this overload would hide the inherited Show without arguments; the using
  // declarations above keep both forms callable. The name may be absent.
  virtual void Show(const AdEventArgs::NullableText& surfaceName) = 0;
  // Has the same result as the form without arguments: true when an ad was shown, false when a
  // load was requested instead.
  virtual bool ShowIfAvailableOrPrecache(const AdEventArgs::NullableText& surfaceName) = 0;
  // The caller receives shared ownership of the zone. The callback type is fixed to interstitial
  // arguments, so one written for another format does not fit.
  virtual std::shared_ptr<GuardZone::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      FinalizeCallback onFinalize) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
