#pragma once
// Custom content: items the ad engine delivers as JSON payloads that the game displays itself.
// Works while ads are disabled.

#include "Source/Framework/Services/Advertising/AdEventArgs/CustomContentEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdSlotManageable.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class ICustomContentApi : public virtual IAdSlotManageable {
 public:
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs>& OnFailedToLoad() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentLoadEventArgs>& OnLoaded() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs>& OnFailedHandleClick() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentHandleClickEventArgs>& OnHandleClick() = 0;
  virtual void Load() = 0;
  virtual void Destroy() = 0;
  virtual bool Exists() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
