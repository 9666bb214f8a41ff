/*
 * Separates banner handling from the ad engine behind it: callers name a slot for each operation
 * and learn of results through shared events. Since no slot state is passed back, a caller that
 * needs to know whether a banner is there has to ask.
 */
#pragma once
// What the internal adapter does for banners. Main thread only.

#include <string>

#include "Source/Framework/Services/Advertising/AdEventArgs/BannerAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdsConsts.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdvertisingInternalBannerAd {
 public:
  // Lets an adapter be destroyed through this interface.
  virtual ~IAdvertisingInternalBannerAd() = default;

  // Events are returned by reference, so an implementation must keep them as lasting objects; a
  // local one would leave callers with a dangling reference.
  virtual AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs>& OnBannerAdDisplayed() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs>& OnBannerAdClicked() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedToDisplayEventArgs>& OnBannerAdFailedToDisplay() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs>&
  OnBannerAdFailedMemoryThreshold() = 0;

  // Takes no slot: it covers the format's events as a whole.
  virtual void SubscribeBannerAdEvents() = 0;
  virtual void UnsubscribeBannerAdEvents() = 0;
  // The safe-area choice is given with each call, so it has to be passed again whenever the
  // position changes.
  virtual void SetPosition(const std::string& adSlot, BannerPosition position, bool useSafeAreaOnly) = 0;
  virtual void ShowBannerAd(const std::string& adSlot) = 0;
  virtual void HideBannerAd(const std::string& adSlot) = 0;
  virtual void DestroyBannerAd(const std::string& adSlot) = 0;
  virtual bool BannerAdExists(const std::string& adSlot) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
