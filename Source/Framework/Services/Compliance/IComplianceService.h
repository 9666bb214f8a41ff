#pragma once

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Compliance/IComplianceBase.h"

namespace TovelGames::Framework::Services::Compliance {

// The compliance service in the service container.
class IComplianceService : public virtual Core::IService, public IComplianceBase {};

}  // namespace TovelGames::Framework::Services::Compliance
