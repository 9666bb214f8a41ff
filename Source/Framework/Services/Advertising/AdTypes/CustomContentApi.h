/*
 * Gives the game access to custom content, pairing the slot handling of AdTypeApiAbstract with an
 * adapter that loads and destroys items. The usual path is to subscribe to the events, call Load,
 * and take the item from the load event for the game to display. There is no Show, because drawing
 * the content is not the adapter's job.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiAbstract.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdvertisingInternalCustomContent.h"
#include "Source/Framework/Services/Advertising/AdTypes/ICustomContentApi.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// ICustomContentApi does not derive from IAdTypeApi, so this class cannot be used where a general
// ad API is expected. Both share the slot-management interface.
class CustomContentApi final : public AdTypeApiAbstract<IAdvertisingInternalCustomContent>, public ICustomContentApi {
 public:
  CustomContentApi(AdvertisingService* service, std::shared_ptr<IAdvertisingInternalCustomContent> internalAdapter,
                   std::shared_ptr<IAdSlotManager> adSlotManager)
      : AdTypeApiAbstract(service, std::move(internalAdapter), std::move(adSlotManager)) {}

  // Overrides the base class's declaration; ICustomContentApi itself has no Type.
  AdType Type() const override { return AdType::CustomContent; }
  void Load() override;
  void Destroy() override;
  bool Exists() override;
  // Works on the named slot, whereas Destroy first looks up the usable slot and does nothing if
  // there is none.
  void DestroyAdFromAdSlot(const std::string& adSlot) override { internalAdapter().DestroyCustomContent(adSlot); }

  AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs>& OnFailedToLoad() override {
    return internalAdapter().OnCustomContentFailedToLoad();
  }
  AdEventArgs::AdEvent<AdEventArgs::CustomContentLoadEventArgs>& OnLoaded() override {
    return internalAdapter().OnCustomContentLoaded();
  }
  // The click events concern the handling of a click on an item, not its loading, and have
  // separate success and failure forms.
  AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs>& OnFailedHandleClick() override {
    return internalAdapter().OnCustomContentFailedHandleClick();
  }
  AdEventArgs::AdEvent<AdEventArgs::CustomContentHandleClickEventArgs>& OnHandleClick() override {
    return internalAdapter().OnCustomContentHandleClick();
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
