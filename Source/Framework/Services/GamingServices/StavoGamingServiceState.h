#pragma once

#include <cstdint>

#include "Engine/GamingServices/StavoServices.h"

namespace TovelGames::Framework::Services::GamingServices {

enum class StavoGamingServiceState : std::int32_t {
  Uninitialized = 0,
  Initializing = 1,
  Initialized = 2,
  InitializationFailed = 3
};

// The platform's states keep their numbers; any other value is logged and counts as uninitialised.
StavoGamingServiceState ToStavoGamingServiceState(stavo::ServicesInitializationState state);

}  // namespace TovelGames::Framework::Services::GamingServices
