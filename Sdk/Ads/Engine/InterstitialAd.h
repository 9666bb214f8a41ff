#pragma once
// The engine's interstitial of one slot, as the facade drives it. Its events are raised on the main
// thread with the interstitial as sender.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdObject.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"

namespace Qalvi::QADE {

class InterstitialAd : public AdObject {
 public:
  using Event = TypedAdEvent<InterstitialAd, AdEventArgs>;
  using PlainEvent = PlainAdEvent<InterstitialAd>;

  // Loaded and showable.
  virtual bool Available() const = 0;
  virtual std::optional<std::string> SlotName() const = 0;
  virtual void Precache() = 0;
  virtual void Show(const AdText& surfaceName) = 0;
  virtual std::optional<struct BrandedHudIcon> BrandedHudIcon() const = 0;
  virtual AdText OfferImageUrl() const = 0;

  Event AdLoaded;
  PlainEvent AdFailedToLoad;
  Event AdDisplayed;
  Event AdClicked;
  Event AdFailedToDisplay;
  Event AdFailedMemoryThreshold;
  Event AdDismissed;
  PlainEvent AdSkipped;
};

}  // namespace Qalvi::QADE
