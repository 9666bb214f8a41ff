#pragma once

namespace Qalvi::QADE {

// The engine's prestitial of one slot.
class PrestitialAd {
 public:
  virtual ~PrestitialAd() = default;
  // Loaded and showable.
  virtual bool Available() const = 0;
};

}  // namespace Qalvi::QADE
