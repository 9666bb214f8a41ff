/*
 * Forms the boundary between the prestitial API and an ad engine. The caller picks the slot and
 * the adapter acts on it, reporting progress through events that AdTypeApiPrestitialAd exposes to
 * the game unchanged. A format-level subscription pair stands beside the slot-level operations.
 */
#pragma once
// What the internal adapter does for prestitials. Main thread only.

#include <string>

#include "Source/Framework/Services/Advertising/AdEventArgs/PrestitialAdEventArgs.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdvertisingInternalPrestitialAd {
 public:
  virtual ~IAdvertisingInternalPrestitialAd() = default;

  // Returned by reference and passed on to game code, so the event must outlive those uses.
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdLoaded() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdDismissed() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdDisplayed() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToDisplayEventArgs>& OnPrestitialAdFailedToDisplay() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToLoadEventArgs>& OnPrestitialAdFailedToLoad() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdSkipped() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdClicked() = 0;

  // Has no slot parameter, so it cannot be limited to one slot.
  virtual void SubscribePrestitialAdEvents() = 0;
  virtual void UnsubscribePrestitialAdEvents() = 0;
  virtual void PrecachePrestitialAd(const std::string& adSlot) = 0;
  // Takes only the slot; this format has no surface name to pass along. A failure is reported
  // through OnPrestitialAdFailedToDisplay, as nothing is returned.
  virtual void ShowPrestitialAd(const std::string& adSlot) = 0;
  virtual void DestroyPrestitialAd(const std::string& adSlot) = 0;
  virtual bool PrestitialAdExists(const std::string& adSlot) = 0;
  // Readiness is asked for apart from existence, which PrestitialAdExists answers.
  virtual bool IsPrestitialAdAvailable(const std::string& adSlot) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
