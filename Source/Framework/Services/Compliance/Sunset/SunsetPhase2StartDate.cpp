/*
 * Looks up the configured phase 2 start in the app's context, in a throwing and a non-throwing
 * form. The throwing one is built on the other, so both accept the same values.
 */
#include "Source/Framework/Services/Compliance/Sunset/SunsetPhase2StartDate.h"

#include <optional>
#include <string>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

sys::DateTime ReadSunsetPhase2StartDate() {
  std::optional<std::string> reason;
  const std::optional<sys::DateTime> date = FindSunsetPhase2StartDate(reason);
  // The text falls back to "" when the lookup gave no reason.
  if (!date) throw Core::TVException(0, reason.value_or(std::string()));
  return *date;
}

std::optional<sys::DateTime> FindSunsetPhase2StartDate(std::optional<std::string>& reason) {
  sys::DateTime value;
  if (!Core::Context::GetInstance().TryGet(ComplianceServiceConsts::Context::Name,
                                           ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate, value,
                                           reason)) {
    // The value is dropped here, so a default date never passes for a configured one.
    return std::nullopt;
  }
  return value;
}

}  // namespace TovelGames::Framework::Services::Compliance
