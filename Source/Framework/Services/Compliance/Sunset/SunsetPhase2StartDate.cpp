#include "Source/Framework/Services/Compliance/Sunset/SunsetPhase2StartDate.h"

#include <optional>
#include <string>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

sys::DateTime ReadSunsetPhase2StartDate() {
  sys::DateTime value;
  std::optional<std::string> errorMessage;
  if (!Core::Context::GetInstance().TryGet(ComplianceServiceConsts::Context::Name,
                                           ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate, value,
                                           errorMessage)) {
    throw Core::TVException(0, errorMessage.value_or(std::string()));
  }
  return value;
}

}  // namespace TovelGames::Framework::Services::Compliance
