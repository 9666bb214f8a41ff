#pragma once
// The configured start of the retirement's phase 2, read from the "ComplianceService" context.

#include "Base/DateTime.h"

namespace TovelGames::Framework::Services::Compliance {

// Taken as UTC. Throws TVException with the context's message when the key is missing or not a
// date-time.
sys::DateTime ReadSunsetPhase2StartDate();

}  // namespace TovelGames::Framework::Services::Compliance
