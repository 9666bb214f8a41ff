#include "Sdk/Ads/Engine/ConsentManagementUtils.h"

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

bool ConsentManagementUtils::ConsentManagementParameters::IsValid() const {
  if (AuthToken && !sys::IsEmptyOrWhiteSpace(*AuthToken)) return true;
  AdLogger::Warning("Required ConsentManagementParameters are either null or whitespaces");
  return false;
}

}  // namespace Qalvi::QADE
