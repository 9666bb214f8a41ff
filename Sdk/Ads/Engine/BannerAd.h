#pragma once

#include <optional>
#include <string>

namespace Qalvi::QADE {

// The engine's banner of one slot.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual std::optional<std::string> SlotName() const = 0;
};

}  // namespace Qalvi::QADE
