#pragma once
// The impression details an engine-side controller hands the game and keeps as the last impression:
// the line item's ids, slot and creative kinds (their member names), the adapter's network and ad
// group, and the moment of the attempt (now, as Unix milliseconds). Stateless.

#include "Sdk/Ads/Engine/AdImpressionData.h"

namespace Qalvi::QADE {

class ICreativeAdapter;
class LineItem;

AdImpressionDetails BuildAdImpressionDetails(const LineItem& lineItem, const ICreativeAdapter& creativeAdapter);

}  // namespace Qalvi::QADE
