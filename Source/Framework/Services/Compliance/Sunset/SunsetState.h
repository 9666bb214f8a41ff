#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

// The phases of the game's announced retirement.
enum class SunsetState : std::int32_t {
  None = 0,    // no retirement configured, or not computed yet
  Phase1 = 1,  // a phase-2 start date is configured and not reached
  Phase2 = 2,  // the phase-2 start date was reached in this run or an earlier one
};

}  // namespace TovelGames::Framework::Services::Compliance
