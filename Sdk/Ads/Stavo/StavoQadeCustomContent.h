#pragma once
// An item of custom content on the engine-side implementation, which has none to give: tracking it
// does nothing. Main thread, like every ad object.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/CustomContentBase.h"

namespace Qalvi::QADE {

class StavoQadeCustomContent final : public CustomContentBase {
 public:
  using CustomContentBase::Dispose;

  void TrackClicked(const std::optional<std::string>& /*url*/) override {}
  void TrackAndHandleClicked(const std::optional<std::string>& /*url*/) override {}
  void TrackDisplayed() override {}
  void TrackFailedToDisplay(const std::optional<std::string>& /*message*/) override {}

 protected:
  void Dispose(bool /*disposing*/) override {}
};

}  // namespace Qalvi::QADE
