#pragma once
// The shared operations of the two full-screen types that can carry an offer image (interstitial and
// rewarded): show with a surface name, load ahead, availability, the offer image's address and the
// image itself. The concrete API says which adapter call each one makes.

#include <memory>
#include <string>
#include <utility>

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"
#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiAbstract.h"
#include "Source/Framework/Services/Advertising/AdTypes/OfferImageRequest.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

template <class TInternal, class TApiInterface>
class AdTypeApiOfferImageAbstract : public AdTypeApiAbstract<TInternal>, public TApiInterface {
 public:
  void Show() override { Show(std::nullopt); }
  void Show(const AdEventArgs::NullableText& surfaceName) override {
    const auto adSlot = this->CanApiExecutableAfterScheduledDestroy();
    if (!adSlot) return;
    this->LogOperation("[{0}] Showing Ad '{1}' SurfaceName='{2}' with Standard API.", *adSlot,
                       surfaceName.value_or(""));
    ShowAdFromAdSlot(*adSlot, surfaceName);
  }
  void Precache() override {
    const auto adSlot = this->CanApiExecutableAfterScheduledDestroy();
    if (!adSlot) return;
    this->LogOperation("[{0}] Precaching Ad '{1}' with Standard API.", *adSlot);
    PrecacheAdFromAdSlot(*adSlot);
  }
  void Destroy() override {
    const auto adSlot = this->CanApiExecutableFromAdType();
    if (!adSlot) return;
    this->LogOperation("[{0}] Destroying Ad '{1}' with Standard API.", *adSlot);
    this->DestroySequence(*adSlot);
  }
  bool Exists() override {
    const auto adSlot = this->CanApiExecutableFromAdType();
    return adSlot && AdExistsInAdSlot(*adSlot);
  }
  bool IsAvailable() override {
    const auto adSlot = this->CanApiExecutableFromAdType();
    return adSlot && IsAdAvailableInAdSlot(*adSlot);
  }
  bool ShowIfAvailableOrPrecache() override { return ShowIfAvailableOrPrecache(std::nullopt); }
  bool ShowIfAvailableOrPrecache(const AdEventArgs::NullableText& surfaceName) override {
    if (!this->CanApiExecutableFromAdType()) return false;
    if (IsAvailable()) {
      Show(surfaceName);
      return true;
    }
    Precache();
    return false;
  }
  AdEventArgs::NullableText GetOfferImageUrl() override {
    const auto adSlot = this->CanApiExecutableFromAdType();
    if (!adSlot) return std::nullopt;
    this->LogOperation("[{0}] Getting Offer Image URL Ad '{1}' with Standard API.", *adSlot);
    return GetOfferImageUrlFromAdSlot(*adSlot);
  }

  void GetOfferImageTexture2D(OfferTextureCallback onSuccess, OfferImageFailCallback onFail) override {
    const auto adSlot = this->CanApiExecutableFromAdType();
    if (!adSlot) return;
    this->LogOperation("[{0}] Getting Offer Image as Texture2D Ad '{1}' with Standard API.", *adSlot);
    GetOfferImageTexture2DFromAdSlot(*adSlot, std::move(onSuccess), std::move(onFail));
  }
  void GetOfferImageSprite(OfferSpriteCallback onSuccess, OfferImageFailCallback onFail) override {
    const auto adSlot = this->CanApiExecutableFromAdType();
    if (!adSlot) return;
    this->LogOperation("[{0}] Getting Offer Image Sprite Ad '{1}' with Standard API.", *adSlot);
    GetOfferImageSpriteFromAdSlot(*adSlot, std::move(onSuccess), std::move(onFail));
  }

  // The adapter's offer-image address for the slot, without gate or log.
  virtual AdEventArgs::NullableText GetOfferImageUrlFromAdSlot(const std::string& adSlot) = 0;
  // The image at that address, without gate; an absent address is asked for as an empty one, which
  // fails as a malformed URL.
  void GetOfferImageTexture2DFromAdSlot(const std::string& adSlot, OfferTextureCallback onSuccess,
                                        OfferImageFailCallback onFail) {
    RequestImageTexture(this->logger(), GetOfferImageUrlFromAdSlot(adSlot).value_or(""), std::move(onSuccess),
                        std::move(onFail));
  }
  void GetOfferImageSpriteFromAdSlot(const std::string& adSlot, OfferSpriteCallback onSuccess,
                                     OfferImageFailCallback onFail) {
    GetOfferImageTexture2DFromAdSlot(adSlot, SpriteOfWholeTexture(std::move(onSuccess)), std::move(onFail));
  }

 protected:
  using AdTypeApiAbstract<TInternal>::AdTypeApiAbstract;

  virtual void ShowAdFromAdSlot(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) = 0;
  virtual void PrecacheAdFromAdSlot(const std::string& adSlot) = 0;
  virtual bool AdExistsInAdSlot(const std::string& adSlot) = 0;
  virtual bool IsAdAvailableInAdSlot(const std::string& adSlot) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
