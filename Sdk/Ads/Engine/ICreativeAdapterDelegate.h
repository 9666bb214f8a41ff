#pragma once
// What a creative adapter tells the ad-slot controller that made it about its creative: loaded or
// failed, displayed or failed to display, clicked, resized or collapsed, revenue data received, a
// reward credit earned, closed, and the creative's wish to close; and the close-delay commands a
// shown creative gives. Each call names the adapter where the controller must tell its current
// adapter from an earlier one.
//
// Main thread: calls come from the adapter's own operations or from the platform helper's messages
// (frame phase 4). The controller owns its adapters; an adapter never owns its delegate and drops it
// when destroyed, so no call follows a destroy.

#include <string>

namespace Qalvi::QADE {

class ICreativeAdapter;

class ICreativeAdapterDelegate {
 public:
  virtual ~ICreativeAdapterDelegate() = default;

  virtual void OnLoadedAd(ICreativeAdapter& adapter) = 0;
  // `message` is the creative's own reason, empty when it gave none.
  virtual void OnFailedToLoadAd(ICreativeAdapter& adapter, const std::string& message) = 0;
  virtual void OnDisplayedAd(ICreativeAdapter& adapter) = 0;
  virtual void OnFailedToDisplayAd(ICreativeAdapter& adapter) = 0;
  virtual void OnClickedAd(ICreativeAdapter& adapter) = 0;
  virtual void OnAdResized() = 0;
  // Impression-level revenue data arrived for the ad on display (adapters of outside networks).
  virtual void OnReceivedIlrd() = 0;
  virtual bool IsCloseAllowed() = 0;
  virtual void SetCloseAllowed() = 0;
  virtual void RestartCloseDelay() = 0;
  virtual void PauseCloseDelayTimer() = 0;
  virtual void ResumeCloseDelayTimer() = 0;
  virtual void OnAdCollapsed() = 0;
  virtual void OnIncentivizedAdCredit() = 0;
  virtual void OnClosedAd(ICreativeAdapter& adapter) = 0;
  virtual void OnCreativeAdapterRequestClose(ICreativeAdapter& adapter) = 0;
};

}  // namespace Qalvi::QADE
