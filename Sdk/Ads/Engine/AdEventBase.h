#pragma once
// The base of the prestitial wrapper: the disposal protocol and the raisers of the display events the
// ad kind declares (AdDisplayed, AdClicked and AdFailedToDisplay plain, AdFailedMemoryThreshold typed),
// each raised on the main thread with the ad as sender.

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdObject.h"

namespace Qalvi::QADE {

template <class AdKind>
class AdEventBase : public DisposalProtocol<AdKind> {
 public:
  using DisposalProtocol<AdKind>::Dispose;

  virtual void OnAdDisplayed() { raiseEvent(this->AdDisplayed); }
  virtual void OnAdClicked() { raiseEvent(this->AdClicked); }
  virtual void OnAdFailedToDisplay() { raiseEvent(this->AdFailedToDisplay); }
  // The arguments carry no surface name and the stage the SDK reported.
  virtual void OnAdFailedMemoryThreshold(const AdText& stage) {
    this->AdFailedMemoryThreshold.RaiseWith(Self(), std::nullopt, stage);
  }

 protected:
  void raiseEvent(PlainAdEvent<AdKind>& event) { event.Raise(Self()); }

 private:
  const AdKind* Self() const { return this; }
};

}  // namespace Qalvi::QADE
