#pragma once
// The engine's prestitial of one slot, as the facade drives it. Its events are raised on the main
// thread with the prestitial as sender; only the memory-threshold event carries arguments.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdObject.h"

namespace Qalvi::QADE {

class PrestitialAd : public AdObject {
 public:
  using PlainEvent = PlainAdEvent<PrestitialAd>;

  // Loaded and showable.
  virtual bool Available() const = 0;
  virtual std::optional<std::string> SlotName() const = 0;
  virtual void Precache() = 0;
  virtual void Show() = 0;

  PlainEvent AdLoaded;
  PlainEvent AdDisplayed;
  PlainEvent AdDismissed;
  PlainEvent AdSkipped;
  PlainEvent AdFailedToLoad;
  PlainEvent AdClicked;
  PlainEvent AdFailedToDisplay;
  TypedAdEvent<PrestitialAd, AdEventArgs> AdFailedMemoryThreshold;
};

}  // namespace Qalvi::QADE
