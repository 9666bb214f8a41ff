/*
 * Binds the general flow for full-screen ads with an offer image to the rewarded-ad calls of the
 * internal adapter. The base class decides when to show, load or query, and calls back into the
 * protected hooks with the slot to use; the hooks only translate that into the adapter's method
 * for this format. Events bypass the base and come straight from the adapter. Notifications and
 * credit validation are specific to rewarded ads, so they are declared here and not in the shared
 * base.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiOfferImageAbstract.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiRewardedAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalRewardedAd.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// The two template arguments give the base the adapter type to call and the game-facing interface
// to implement, so this class does not name IAdTypeApiRewardedAd as a separate base.
class AdTypeApiRewardedAd final
    : public AdTypeApiOfferImageAbstract<IAdvertisingInternalRewardedAd, IAdTypeApiRewardedAd> {
 public:
  AdTypeApiRewardedAd(AdvertisingService* service, std::shared_ptr<IAdvertisingInternalRewardedAd> internalAdapter,
                      std::shared_ptr<IAdSlotManager> adSlotManager)
      : AdTypeApiOfferImageAbstract(service, std::move(internalAdapter), std::move(adSlotManager)) {}

  // Identifies the format to code that holds the API only through a general interface.
  AdType Type() const override { return AdType::RewardedAd; }
  // Takes no slot: the slot is looked up at the time of the call, so the notification concerns
  // whichever one is usable then.
  void Notify(RewardedAdNotificationType flags, const AdEventArgs::NullableText& surfaceName) override;
  // Yields only the address, which may be absent. It is asked for by slot, so the answer does not
  // depend on which slot is current.
  AdEventArgs::NullableText GetOfferImageUrlFromAdSlot(const std::string& adSlot) override {
    return internalAdapter().GetRewardedAdOfferImageUrl(adSlot);
  }
  std::shared_ptr<GuardZone::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      FinalizeCallback onFinalize) override;
  // Goes to the adapter without the usable-slot check that Notify makes; the caller is responsible
  // for passing the right slot.
  void DestroyAdFromAdSlot(const std::string& adSlot) override { internalAdapter().DestroyRewardedAd(adSlot); }

  // Credit validation has its own pair of events, apart from display and dismissal, so a handler
  // that grants a reward should not infer success from OnDismissed.
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() override {
    return internalAdapter().OnCreditValidationSuccess();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() override {
    return internalAdapter().OnCreditValidationFailure();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnLoaded() override {
    return internalAdapter().OnRewardedAdLoaded();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnDismissed() override {
    return internalAdapter().OnRewardedAdDismissed();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnDisplayed() override {
    return internalAdapter().OnRewardedAdDisplayed();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToDisplayEventArgs>& OnFailedToDisplay() override {
    return internalAdapter().OnRewardedAdFailedToDisplay();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToLoadEventArgs>& OnFailedToLoad() override {
    return internalAdapter().OnRewardedAdFailedToLoad();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnClicked() override {
    return internalAdapter().OnRewardedAdClicked();
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs>& OnFailedMemoryThreshold() override {
    return internalAdapter().OnRewardedAdFailedMemoryThreshold();
  }

 protected:
  // Hook for the base class, which has already chosen the slot. The surface name is passed through
  // unchanged, including when it is absent.
  void ShowAdFromAdSlot(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) override {
    internalAdapter().ShowRewardedAd(adSlot, surfaceName);
  }
  // Returns no result; the outcome of loading is reported through OnLoaded or OnFailedToLoad.
  void PrecacheAdFromAdSlot(const std::string& adSlot) override { internalAdapter().PrecacheRewardedAd(adSlot); }
  bool AdExistsInAdSlot(const std::string& adSlot) override { return internalAdapter().RewardedAdExists(adSlot); }
  // A separate question from AdExistsInAdSlot, answered by a different adapter call; the two must
  // not be swapped.
  bool IsAdAvailableInAdSlot(const std::string& adSlot) override {
    return internalAdapter().IsRewardedAdAvailable(adSlot);
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
