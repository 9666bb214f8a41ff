#pragma once

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/ConsentManagement/ICMPBase.h"

namespace TovelGames::Framework::Services::ConsentManagement {

// The consent-management service in the service container.
class ICMPService : public virtual Core::IService, public ICMPBase {};

// The service's implementation behind the container's service.
class ICMPServiceInternal : public ICMPBase {};

}  // namespace TovelGames::Framework::Services::ConsentManagement
