/*
 * Forwards both clock reads to the engine's static Time and caches nothing, so each call asks the
 * engine anew.
 */
#include "Source/Framework/Core/Time/StavoTimeWrapper.h"

#include "Engine/Core/Time.h"

namespace TovelGames::Framework::Core::Time {

float StavoTimeWrapper::GetRealtimeSinceStartup() const { return stavo::Time::realtimeSinceStartup(); }

float StavoTimeWrapper::GetTimeSinceLevelLoad() const { return stavo::Time::timeSinceLevelLoad(); }

}  // namespace TovelGames::Framework::Core::Time
