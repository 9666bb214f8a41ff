#pragma once
// A dynamic ad placement: an icon shown at a screen rectangle that opens a full-screen ad. Its events
// are raised on the main thread with the placement as sender, through the raiseEvent forms, which
// build the arguments only for a subscriber.

#include <cstdint>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdBase.h"
#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdObject.h"

namespace Qalvi::QADE {

class DynamicAdPlacement : public AdBase<AdObject, DynamicAdPlacement> {
 public:
  using Event = TypedAdEvent<DynamicAdPlacement, DAPEventArgs>;

  // No maximum size.
  static constexpr std::int32_t DefaultMaxAdWidth = -1;
  static constexpr std::int32_t DefaultMaxAdHeight = -1;

  std::optional<std::string> SlotName;

  virtual void SetPosition(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
  virtual void Precache() = 0;
  virtual void Show(const AdText& surfaceName) = 0;
  virtual void Hide() = 0;

  Event DAPIconLoaded;
  Event DAPIconDisplayed;
  Event DAPIconClicked;
  Event DAPIconFailedToDisplay;
  Event DAPFailedMemoryThreshold;
  Event FullScreenAdDisplayed;
  Event FullScreenAdClicked;
  Event FullScreenAdFailedToDisplay;
  Event FullScreenAdFailedToLoad;
  Event FullScreenAdLoaded;
  Event FullScreenAdDismissed;

 protected:
  using AdBase::raiseEvent;
  void raiseEvent(Event& event, const AdText& surfaceName) { event.RaiseWith(this, surfaceName); }
  void raiseEvent(Event& event, const AdText& surfaceName, const AdText& stage) {
    event.RaiseWith(this, surfaceName, stage);
  }
  void raiseEvent(Event& event, const AdText& surfaceName, bool didReceiveCredit) {
    event.RaiseWith(this, surfaceName, didReceiveCredit);
  }
};

}  // namespace Qalvi::QADE
