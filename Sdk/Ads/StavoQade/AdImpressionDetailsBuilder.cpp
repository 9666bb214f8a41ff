/*
 * Copies one line item's fields and two answers from its adapter into a flat record, turning
 * numbers and enum members into text on the way.
 */
#include "Sdk/Ads/StavoQade/AdImpressionDetailsBuilder.h"

#include <string>

#include "Base/DateTime.h"
#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"
#include "Sdk/Ads/StavoQade/LineItem.h"

namespace Qalvi::QADE {

AdImpressionDetails BuildAdImpressionDetails(const LineItem& lineItem, const ICreativeAdapter& creativeAdapter) {
  AdImpressionDetails details;
  details.impressionId = lineItem.ImpressionId;
  details.slotName = lineItem.AdSlotName;
  details.slotType = std::string(sys::EnumNames<LineItem::AdSlotType>::Name(lineItem.Type));
  details.creativeType = std::string(sys::EnumNames<LineItem::AdCreativeType>::Name(lineItem.CreativeType));
  details.lineItemId = std::to_string(lineItem.LineItemId);
  details.creativeId = std::to_string(lineItem.CreativeId);
  details.providerId = lineItem.ProviderId;
  details.network = creativeAdapter.NetworkName();
  // Read at the time of the call, so building the details twice for one line item can give two
  // different dates.
  details.attemptDate = std::to_string(sys::DateTime::UtcNow().ToUnixMilliseconds());
  details.adGroupId = creativeAdapter.GetAdGroupId();
  return details;
}

}  // namespace Qalvi::QADE
