#pragma once
// The engine's banner of one slot, as the facade drives it. Its events are raised on the main thread
// with the banner as sender; the facade subscribes to them when it makes the banner.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdObject.h"

namespace Qalvi::QADE {

class BannerAd : public AdObject {
 public:
  using Event = TypedAdEvent<BannerAd, AdEventArgs>;

  virtual std::optional<std::string> SlotName() const = 0;
  void Dispose() override {}
  virtual void Show() = 0;
  virtual void Hide() = 0;

  Event AdLoaded;
  Event AdDisplayed;
  Event AdClicked;
  Event AdFailedToDisplay;
  Event AdFailedMemoryThreshold;
};

}  // namespace Qalvi::QADE
