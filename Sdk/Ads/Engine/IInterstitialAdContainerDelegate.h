#pragma once
// What a full-screen container tells the controller that asked for it: created on screen (the
// creative may be shown in it only from then on), visible, hidden, taken down, and the player's wish
// to close it. Each call names the container, so that a controller can ignore one it no longer uses.
//
// Main thread: calls come from the platform's messages (frame phase 4). The container holds its
// delegate weakly; a delegate that is gone hears nothing.

#include <memory>

#include "Sdk/Ads/Engine/IAdContainer.h"

namespace Qalvi::QADE {

class IInterstitialAdContainerDelegate {
 public:
  virtual ~IInterstitialAdContainerDelegate() = default;

  virtual void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& adContainer) = 0;
  virtual void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& adContainer) = 0;
  virtual void OnAdContainerVisible(const std::shared_ptr<IAdContainer>& adContainer) = 0;
  virtual void OnAdContainerHidden(const std::shared_ptr<IAdContainer>& adContainer) = 0;
  virtual void OnUserRequestedClose(const std::shared_ptr<IAdContainer>& adContainer) = 0;
};

}  // namespace Qalvi::QADE
