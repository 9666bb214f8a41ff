#pragma once

#include "Source/Framework/Core/Time/IStavoTimeWrapper.h"

namespace TovelGames::Framework::Core::Time {

// The running engine's clocks (main thread).
class StavoTimeWrapper : public IStavoTimeWrapper {
 public:
  float GetRealtimeSinceStartup() const override;
  float GetTimeSinceLevelLoad() const override;
};

}  // namespace TovelGames::Framework::Core::Time
