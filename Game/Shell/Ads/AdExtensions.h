#pragma once
// Warms the rewarded-video and interstitial caches when a scene starts.

#include "Source/Framework/Services/Advertising/IAdvertisingService.h"

namespace Plovix::Shell {

class AdExtensions {
 public:
  AdExtensions() = delete;

  // Asks for a rewarded video (through the bound rewarded-video manager) and an interstitial to be
  // loaded, each only when none is ready. The service is the one the game reaches; it is not read.
  static void PersistAdStatus(const TovelGames::Framework::Services::Advertising::IAdvertisingService& service);
};

}  // namespace Plovix::Shell
