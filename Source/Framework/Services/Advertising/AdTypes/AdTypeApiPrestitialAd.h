/*
 * Presents prestitial ads to the game through IAdTypeApiPrestitialAd and leaves the engine work to
 * an internal adapter. Slot-level destruction and the event accessors are plain forwards, so a
 * handler added through this API sits in the adapter's event and no second handler list has to be
 * kept in step. The format has no offer image, surface name or memory-threshold event, which is
 * why it builds on AdTypeApiAbstract directly and not on the offer-image base used for rewarded
 * ads.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiAbstract.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiPrestitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalPrestitialAd.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class AdTypeApiPrestitialAd final : public AdTypeApiAbstract<IAdvertisingInternalPrestitialAd>,
                                    public IAdTypeApiPrestitialAd {
 public:
  // The adapter and slot manager arrive as shared pointers and are moved into the base; the
  // service is a raw pointer, so no ownership is passed with it.
  AdTypeApiPrestitialAd(AdvertisingService* service, std::shared_ptr<IAdvertisingInternalPrestitialAd> internalAdapter,
                        std::shared_ptr<IAdSlotManager> adSlotManager)
      : AdTypeApiAbstract(service, std::move(internalAdapter), std::move(adSlotManager)) {}

  AdType Type() const override { return AdType::PrestitialAd; }
  void Show() override;
  void Precache() override;
  void Destroy() override;
  bool Exists() override;
  bool IsAvailable() override;
  bool ShowIfAvailableOrPrecache() override;
  std::shared_ptr<GuardZone::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      FinalizeCallback onFinalize) override;
  // Acts on the slot it is given without asking for the current one, so a caller can destroy
  // another slot's ad without switching to it first.
  void DestroyAdFromAdSlot(const std::string& adSlot) override { internalAdapter().DestroyPrestitialAd(adSlot); }

  // This and the accessors below return the adapter's own event object. Nothing is filtered by
  // slot here, so a handler hears about any slot the adapter raises the event for.
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnLoaded() override {
    return internalAdapter().OnPrestitialAdLoaded();
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnDismissed() override {
    return internalAdapter().OnPrestitialAdDismissed();
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnDisplayed() override {
    return internalAdapter().OnPrestitialAdDisplayed();
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToDisplayEventArgs>& OnFailedToDisplay() override {
    return internalAdapter().OnPrestitialAdFailedToDisplay();
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToLoadEventArgs>& OnFailedToLoad() override {
    return internalAdapter().OnPrestitialAdFailedToLoad();
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnSkipped() override {
    return internalAdapter().OnPrestitialAdSkipped();
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnClicked() override {
    return internalAdapter().OnPrestitialAdClicked();
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
