#pragma once
// The configured start of the retirement's phase 2, read from the "ComplianceService" context.

#include <optional>
#include <string>

#include "Base/DateTime.h"

namespace TovelGames::Framework::Services::Compliance {

// Taken as UTC. Throws TVException with the context's message when the key is missing or not a
// date-time.
sys::DateTime ReadSunsetPhase2StartDate();

// The same without an exception, for a start without a sunset, which is the usual one: none, with the
// context's message in `reason`, when the key is missing or not a date-time.
std::optional<sys::DateTime> FindSunsetPhase2StartDate(std::optional<std::string>& reason);

}  // namespace TovelGames::Framework::Services::Compliance
