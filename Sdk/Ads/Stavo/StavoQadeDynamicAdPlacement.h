#pragma once
// The engine-side implementation has no dynamic ad placement: this one stands in the facade's slot
// table so that the game's calls succeed, keeps none of its construction's arguments, and never
// loads, shows or raises anything. Its events keep their subscribers like any event. Main thread, like
// every ad object.

#include <cstdint>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/DynamicAdPlacement.h"

namespace Qalvi::QADE {

class StavoQadeDynamicAdPlacement final : public DynamicAdPlacement {
 public:
  using DynamicAdPlacement::Dispose;

  StavoQadeDynamicAdPlacement(const std::optional<std::string>& /*adSlot*/, std::int32_t /*maxAdWidth*/,
                              std::int32_t /*maxAdHeight*/) {}

  void SetPosition(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*width*/, std::int32_t /*height*/) override {}
  void Precache() override {}
  void Show(const AdText& /*surfaceName*/) override {}
  void Hide() override {}

 protected:
  void Dispose(bool /*disposing*/) override {}
};

}  // namespace Qalvi::QADE
