/*
 * Puts together the game's view of rewarded ads: showing with or without a surface name, loading
 * ahead, offer images, and the credit-validation results that tell whether a reward was confirmed.
 * Unlike interstitials and prestitials it offers no skipped event.
 */
#pragma once

#include <memory>

#include "Source/Framework/Services/Advertising/AdEventArgs/RewardedAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApi.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiEvents.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiOfferImage.h"
#include "Source/Framework/Services/Advertising/AdTypes/RewardedAdNotificationType.h"
#include "Source/Framework/Services/Advertising/GuardZone/IGuardFailedToDisplay.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// The ability interfaces are independent bases, so general code can look for just one of them, for
// example Cast to IAdTypeApiOfferImage, without knowing about rewarded ads.
class IAdTypeApiRewardedAd
    : public IAdTypeApi,
      public IAdTypeApiEvent<AdEventArgs::RewardedAdEventArgs, AdEventArgs::RewardedAdFailedToDisplayEventArgs>,
      public IAdTypeApiCacheable,
      public IAdTypeApiCacheableEvent<AdEventArgs::RewardedAdEventArgs, AdEventArgs::RewardedAdFailedToLoadEventArgs>,
      public IAdTypeApiDismissibleEvent<AdEventArgs::RewardedAdEventArgs>,
      public IAdTypeApiFailedMemoryThreshold<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs>,
      public IAdTypeApiOfferImage {
 public:
  using FinalizeCallback = GuardZone::GuardFinalizeCallback<AdEventArgs::RewardedAdEventArgs,
                                                            AdEventArgs::RewardedAdFailedToDisplayEventArgs>;

  // Success and failure have different argument types, so a handler for one cannot be attached to
  // the other.
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() = 0;
  // The parameter is named as flags; the surface name is optional and may be absent.
  virtual void Notify(RewardedAdNotificationType flags, const AdEventArgs::NullableText& surfaceName) = 0;
  using IAdTypeApi::Show;
  using IAdTypeApiCacheable::ShowIfAvailableOrPrecache;
  // The using declarations above bring the inherited versions back into scope beside these
  // overloads; without them a call with no arguments through this interface would not compile.
  virtual void Show(const AdEventArgs::NullableText& surfaceName) = 0;
  virtual bool ShowIfAvailableOrPrecache(const AdEventArgs::NullableText& surfaceName) = 0;
  // The callback is bound to rewarded display and failure arguments. Credit validation is not part
  // of its type and has to be followed through the events above.
  virtual std::shared_ptr<GuardZone::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      FinalizeCallback onFinalize) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
