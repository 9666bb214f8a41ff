#pragma once

#include <memory>

#include "Source/Framework/Services/Advertising/IAdvertisingInternal.h"

namespace TovelGames::Framework::Services::Advertising {

class IAdvertisingService;

// Makes the advertising service's internal adapter: the ad decision engine's.
struct InternalFactory {
  static std::shared_ptr<IAdvertisingInternal> Create(IAdvertisingService& service);
};

}  // namespace TovelGames::Framework::Services::Advertising
