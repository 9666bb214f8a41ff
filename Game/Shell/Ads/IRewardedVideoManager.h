#pragma once
// The rewarded videos and the timed reward a credited video starts, as the game scene sees them. A
// provider of the scene registry, bound by the main menu for the rest of the run. Main thread only.

#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Shell {

class IRewardedVideoManager : public Provider {
 public:
  // The advertising service has started and a rewarded video is loaded.
  virtual bool isVideoAvailable() const = 0;
  // A timed reward runs (the name is spelled so).
  virtual bool hasActiveRerward() const = 0;
  // Asks for a rewarded video to be loaded unless one is.
  virtual void PrepareRewardedVideo() = 0;
};

}  // namespace Plovix::Shell
