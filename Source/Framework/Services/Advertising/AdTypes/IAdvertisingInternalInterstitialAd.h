/*
 * Forms the boundary between the interstitial API and an ad engine. Operations take the slot
 * explicitly, so slot choice stays with the caller, and loading and display report back through
 * events instead of return values. The format's name is part of the method names, so one class can
 * implement this beside the interfaces for other formats without their show or destroy methods
 * colliding.
 */
#pragma once
// What the internal adapter does for interstitials. Main thread only.

#include <string>

#include "Source/Framework/Services/Advertising/AdEventArgs/InterstitialAdEventArgs.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdvertisingInternalInterstitialAd {
 public:
  virtual ~IAdvertisingInternalInterstitialAd() = default;

  // An implementation must own the events it returns by reference; callers add handlers straight
  // to them.
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdLoaded() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdDismissed() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdDisplayed() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToDisplayEventArgs>&
  OnInterstitialAdFailedToDisplay() = 0;
  // A failed load and a failed display are separate events with separate argument types, so
  // handling one does not cover the other.
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToLoadEventArgs>& OnInterstitialAdFailedToLoad() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdSkipped() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdClicked() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs>&
  OnInterstitialAdFailedMemoryThreshold() = 0;

  // Concerns the events of the whole format, not those of one slot.
  virtual void SubscribeInterstitialAdEvents() = 0;
  virtual void UnsubscribeInterstitialAdEvents() = 0;
  virtual void PrecacheInterstitialAd(const std::string& adSlot) = 0;
  // The surface name may be absent, and an implementation has to accept that.
  virtual void ShowInterstitialAd(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) = 0;
  virtual void DestroyInterstitialAd(const std::string& adSlot) = 0;
  virtual bool InterstitialAdExists(const std::string& adSlot) = 0;
  // Answered separately from InterstitialAdExists, so callers can tell the presence of an ad from
  // its readiness.
  virtual bool IsInterstitialAdAvailable(const std::string& adSlot) = 0;
  // Gives none when there is no address to offer; callers must check before using it.
  virtual AdEventArgs::NullableText GetInterstitialAdOfferImageUrl(const std::string& adSlot) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
