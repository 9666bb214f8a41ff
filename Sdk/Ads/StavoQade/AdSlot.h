#pragma once
// One ad slot of a selectAds answer: its waterfall of line items in the answer's order, or the server's
// reason for leaving it unfilled, and the slot's own load overrides. The mapper fills all but `Ad` and
// `LastAd`, which belong to the controller that owns the slot and works through its waterfall. A plain
// record; main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/StavoQade/LineItem.h"

namespace Qalvi::QADE {

struct AdSlot {
  std::optional<std::string> AdSlotName;
  // The line item the controller is loading or showing, one of `Ads`.
  std::shared_ptr<LineItem> Ad;
  // The previous pick; nothing assigns it.
  std::shared_ptr<LineItem> LastAd;
  std::vector<std::shared_ptr<LineItem>> Ads;
  // The server's description of why the slot was not filled.
  std::optional<std::string> ErrorMessage;
  std::optional<std::string> RequestId;
  // The server's unfulfilled causes as '0'/'1' characters; empty for a filled slot.
  std::optional<std::string> ServerUnfulfilledBitmask;
  bool ShouldRetryLoad = false;
  std::int32_t LoadTimeoutSeconds = 0;
  std::int32_t LoadRetryDurationSeconds = 0;
  // Only a value above 0 overrides the configured back-off base.
  float LoadRetryBackoffExponent = 0;
};

}  // namespace Qalvi::QADE
