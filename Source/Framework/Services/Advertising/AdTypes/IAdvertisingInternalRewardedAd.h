/*
 * Forms the boundary between the rewarded-ad API and an ad engine. Slot-level calls load, show,
 * query and destroy ads, while events carry the results back, including whether a credit was
 * validated. AdTypeApiRewardedAd hands these events to the game as they are, so an
 * implementation's events are the very objects that game handlers attach to.
 */
#pragma once
// What the internal adapter does for rewarded ads. Main thread only.

#include <string>

#include "Source/Framework/Services/Advertising/AdEventArgs/RewardedAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/RewardedAdNotificationType.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdvertisingInternalRewardedAd {
 public:
  virtual ~IAdvertisingInternalRewardedAd() = default;

  // Credit events are raised apart from the display events, so an implementation must not treat a
  // dismissed ad as a validated credit.
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdLoaded() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdDismissed() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdDisplayed() = 0;
  // Display failures carry their own argument type, distinct from the one for load failures below.
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToDisplayEventArgs>& OnRewardedAdFailedToDisplay() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToLoadEventArgs>& OnRewardedAdFailedToLoad() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdClicked() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs>&
  OnRewardedAdFailedMemoryThreshold() = 0;

  // Applies to the format's events as a whole; the unsubscribe call below is its counterpart.
  virtual void SubscribeRewardedAdEvents() = 0;
  virtual void UnsubscribeRewardedAdEvents() = 0;
  virtual void PrecacheRewardedAd(const std::string& adSlot) = 0;
  // Returns nothing, so callers learn from the displayed or failed-to-display event what happened.
  virtual void ShowRewardedAd(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) = 0;
  virtual void DestroyRewardedAd(const std::string& adSlot) = 0;
  virtual bool RewardedAdExists(const std::string& adSlot) = 0;
  virtual bool IsRewardedAdAvailable(const std::string& adSlot) = 0;
  // The result may be absent; an address is all that is promised here, not the picture.
  virtual AdEventArgs::NullableText GetRewardedAdOfferImageUrl(const std::string& adSlot) = 0;
  // Receives the slot already resolved by AdTypeApiRewardedAd::Notify, which does not make this
  // call when no slot is usable. The surface name can be absent.
  virtual void Notify(const std::string& adSlot, RewardedAdNotificationType flags,
                      const AdEventArgs::NullableText& surfaceName) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
