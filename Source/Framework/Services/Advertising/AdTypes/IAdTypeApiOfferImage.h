#pragma once

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"
#include "Source/Framework/Services/Advertising/AdTypes/OfferImageRequest.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// The offer image a full-screen ad may carry: its address, or the picture itself fetched from there
// and handed over on a later frame (see OfferImageRequest.h).
class IAdTypeApiOfferImage {
 public:
  virtual ~IAdTypeApiOfferImage() = default;
  virtual AdEventArgs::NullableText GetOfferImageUrl() = 0;
  virtual void GetOfferImageTexture2D(OfferTextureCallback onSuccess, OfferImageFailCallback onFail) = 0;
  virtual void GetOfferImageSprite(OfferSpriteCallback onSuccess, OfferImageFailCallback onFail) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
