#pragma once

#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiAbstract.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiBannerAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalBannerAd.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class AdTypeApiBannerAd final : public AdTypeApiAbstract<IAdvertisingInternalBannerAd>, public IAdTypeApiBannerAd {
 public:
  AdTypeApiBannerAd(AdvertisingService* service, std::shared_ptr<IAdvertisingInternalBannerAd> internalAdapter,
                    std::shared_ptr<IAdSlotManager> adSlotManager)
      : AdTypeApiAbstract(service, std::move(internalAdapter), std::move(adSlotManager)) {}

  AdType Type() const override { return AdType::BannerAd; }
  // Always in the safe area.
  void SetPosition(BannerPosition position) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool Exists() override;
  void DestroyAdFromAdSlot(const std::string& adSlot) override { internalAdapter().DestroyBannerAd(adSlot); }

  AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs>& OnDisplayed() override {
    return internalAdapter().OnBannerAdDisplayed();
  }
  AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs>& OnClicked() override {
    return internalAdapter().OnBannerAdClicked();
  }
  AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedToDisplayEventArgs>& OnFailedToDisplay() override {
    return internalAdapter().OnBannerAdFailedToDisplay();
  }
  AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs>& OnFailedMemoryThreshold() override {
    return internalAdapter().OnBannerAdFailedMemoryThreshold();
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
