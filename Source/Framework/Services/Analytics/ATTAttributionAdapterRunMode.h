#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Analytics {

// How the attribution adapter runs where app-tracking consent applies.
enum class ATTAttributionAdapterRunMode : std::int32_t { Normal = 0, Off = 1, RunOffline = 2, RunDisabled = 3 };

}  // namespace TovelGames::Framework::Services::Analytics
