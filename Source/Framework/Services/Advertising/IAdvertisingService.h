#pragma once

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Advertising/IAdvertising.h"

namespace TovelGames::Framework::Services::Advertising {

// The advertising service in the service container.
class IAdvertisingService : public virtual Core::IService, public IAdvertising {};

}  // namespace TovelGames::Framework::Services::Advertising
