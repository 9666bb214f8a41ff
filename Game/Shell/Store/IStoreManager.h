#pragma once
// The one-time products the player owns, as the game scene reads them. A provider of the scene
// registry, bound with the game's providers. Main thread only.

#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Shell {

class IStoreManager : public Provider {
 public:
  // The permanent coin doubler was bought.
  virtual bool hasCoinDoubler() const = 0;
  // Ad removal was bought.
  virtual bool hasRemoveAds() const = 0;
};

}  // namespace Plovix::Shell
