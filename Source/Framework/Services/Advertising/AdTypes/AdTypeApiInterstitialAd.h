#pragma once

#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiOfferImageAbstract.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiInterstitialAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalInterstitialAd.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class AdTypeApiInterstitialAd final
    : public AdTypeApiOfferImageAbstract<IAdvertisingInternalInterstitialAd, IAdTypeApiInterstitialAd> {
 public:
  AdTypeApiInterstitialAd(AdvertisingService* service,
                          std::shared_ptr<IAdvertisingInternalInterstitialAd> internalAdapter,
                          std::shared_ptr<IAdSlotManager> adSlotManager)
      : AdTypeApiOfferImageAbstract(service, std::move(internalAdapter), std::move(adSlotManager)) {}

  AdType Type() const override { return AdType::InterstitialAd; }
  AdEventArgs::NullableText GetOfferImageUrlFromAdSlot(const std::string& adSlot) override {
    return internalAdapter().GetInterstitialAdOfferImageUrl(adSlot);
  }
  std::shared_ptr<GuardZone::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      FinalizeCallback onFinalize) override;
  void DestroyAdFromAdSlot(const std::string& adSlot) override { internalAdapter().DestroyInterstitialAd(adSlot); }

  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnLoaded() override {
    return internalAdapter().OnInterstitialAdLoaded();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnDismissed() override {
    return internalAdapter().OnInterstitialAdDismissed();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnDisplayed() override {
    return internalAdapter().OnInterstitialAdDisplayed();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToDisplayEventArgs>& OnFailedToDisplay() override {
    return internalAdapter().OnInterstitialAdFailedToDisplay();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToLoadEventArgs>& OnFailedToLoad() override {
    return internalAdapter().OnInterstitialAdFailedToLoad();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnSkipped() override {
    return internalAdapter().OnInterstitialAdSkipped();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnClicked() override {
    return internalAdapter().OnInterstitialAdClicked();
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs>& OnFailedMemoryThreshold() override {
    return internalAdapter().OnInterstitialAdFailedMemoryThreshold();
  }

 protected:
  void ShowAdFromAdSlot(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) override {
    internalAdapter().ShowInterstitialAd(adSlot, surfaceName);
  }
  void PrecacheAdFromAdSlot(const std::string& adSlot) override { internalAdapter().PrecacheInterstitialAd(adSlot); }
  bool AdExistsInAdSlot(const std::string& adSlot) override { return internalAdapter().InterstitialAdExists(adSlot); }
  bool IsAdAvailableInAdSlot(const std::string& adSlot) override {
    return internalAdapter().IsInterstitialAdAvailable(adSlot);
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
