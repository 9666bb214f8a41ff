#pragma once

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/BrandedHudIcon.h"

namespace Qalvi::QADE {

// The engine's interstitial of one slot.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual std::optional<std::string> SlotName() const = 0;
  // Loaded and showable.
  virtual bool Available() const = 0;
  virtual std::optional<struct BrandedHudIcon> BrandedHudIcon() const = 0;
};

}  // namespace Qalvi::QADE
