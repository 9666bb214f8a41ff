/*
 * Works each answer out from the line item's public fields on every call, so a changed field shows
 * at once.
 */
#include "Sdk/Ads/StavoQade/LineItem.h"

namespace Qalvi::QADE {

bool LineItem::IsIncentivized() const { return RewardCreative || Type == AdSlotType::Rewarded; }

void LineItem::OverrideRequestIdAndResetAttemptedLoad(const std::optional<std::string>& requestId) {
  RequestId = requestId;
  ImpressionId = requestId;
  hasAttemptedLoad = false;
}

bool LineItem::HasAdContent() const { return CreativeType == AdCreativeType::Cmp || !AdContents.empty(); }

std::string LineItem::GetIncentivizedToastMsg() const {
  // Uses find because operator[] would add a missing key and cannot be called on a const map.
  const auto found = IncentivizedLocalizations.find(std::string(W2E_CONGRATS_MESSAGE_KEY));
  return found == IncentivizedLocalizations.end() ? std::string() : found->second;
}

}  // namespace Qalvi::QADE
