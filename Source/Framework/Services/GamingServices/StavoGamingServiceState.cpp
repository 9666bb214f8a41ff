/*
 * Maps the platform's start state to the service's own by number, with a logged fallback for
 * numbers the platform doesn't name.
 */
#include "Source/Framework/Services/GamingServices/StavoGamingServiceState.h"

#include <cstdint>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::GamingServices {

StavoGamingServiceState ToStavoGamingServiceState(stavo::ServicesInitializationState state) {
  const auto value = static_cast<std::int32_t>(state);
  // The bound is 2, not 3: InitializationFailed has no platform counterpart, so a platform value
  // of 3 is logged and refused just like 9.
  if (value >= 0 && value <= 2) return static_cast<StavoGamingServiceState>(value);
  Core::Logging::Logger::Factory::Create("TovelGames.Framework.Services.GamingServices.StavoGamingServiceStateExtensions")
      .Error("Unhandled ServicesInitializationState: {0}. It should have been aligned with {1}", value,
             "StavoGamingServiceState");
  return StavoGamingServiceState::Uninitialized;
}

}  // namespace TovelGames::Framework::Services::GamingServices
