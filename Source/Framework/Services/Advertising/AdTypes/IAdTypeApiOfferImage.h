#pragma once

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// The offer image a full-screen ad may carry.
class IAdTypeApiOfferImage {
 public:
  virtual ~IAdTypeApiOfferImage() = default;
  virtual AdEventArgs::NullableText GetOfferImageUrl() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
