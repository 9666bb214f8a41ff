#pragma once
// The game's banner and interstitial placement over the advertising service. Registered in the service
// locator; the game scene calls it at fixed points of a game. Main thread only.

#include <functional>

#include "Source/Framework/Core/Services/IService.h"

namespace Plovix::Shell {

class IAdManager : public virtual TovelGames::Framework::Core::IService {
 public:
  // Nothing when ads were removed.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // False when ads were removed or the advertising service has not started.
  virtual bool CanShowInterstitial() = 0;
  // Asks for an interstitial to be loaded unless one is, and ads were not removed.
  virtual void PrepareInterstitial() = 0;
  // Shows one after a short delay in real time, or asks for one to be loaded when none can be shown.
  virtual void ShowInterstitial() = 0;
  // Runs `onFinished` once the interstitial was dismissed or failed to display; when none can be shown
  // it only asks for one to be loaded and never runs `onFinished`.
  virtual void ShowInterstitial(std::function<void()> onFinished) = 0;
};

}  // namespace Plovix::Shell
