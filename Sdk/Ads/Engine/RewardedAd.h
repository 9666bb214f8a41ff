#pragma once
// The engine's rewarded ad of one slot, as the facade drives it, with the game's notices about its own
// offer of the ad (prompted, accepted, surfaced, clicked, not offered), which the implementation
// reports. Its events are raised on the main thread with the ad as sender.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdObject.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"

namespace Qalvi::QADE {

class RewardedAd : public AdObject {
 public:
  using Event = TypedAdEvent<RewardedAd, RewardedAdEventArgs>;

  // Loaded and showable.
  virtual bool Available() const = 0;
  virtual std::optional<struct BrandedHudIcon> BrandedHudIcon() const = 0;
  virtual AdText OfferImageUrl() const = 0;
  virtual std::optional<std::string> SlotName() const = 0;
  virtual void Precache() = 0;
  virtual void Show(const AdText& surfaceName) = 0;
  // The forms without a surface name pass none.
  virtual void DidPrompt(const AdText& surfaceName = std::nullopt) = 0;
  virtual void DidPromptAccept(const AdText& surfaceName = std::nullopt) = 0;
  virtual void DidSurface(const AdText& surfaceName = std::nullopt) = 0;
  virtual void DidSurfaceClick(const AdText& surfaceName = std::nullopt) = 0;
  virtual void DidNotOfferAd() = 0;

  Event AdLoaded;
  PlainAdEvent<RewardedAd> AdFailedToLoad;
  Event AdDisplayed;
  Event AdClicked;
  Event AdFailedToDisplay;
  Event AdFailedMemoryThreshold;
  Event AdDismissedWithResult;
};

}  // namespace Qalvi::QADE
