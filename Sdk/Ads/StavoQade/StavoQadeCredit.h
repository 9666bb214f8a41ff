#pragma once
// The engine-side reward credit that an incentivized line item carries: validated with the engine
// server and confirmed through the credit queue that last announced it on the class-wide
// Credit::CreditAvailable. A credit never announced (or announced while nobody listened) has no queue,
// so its validation and confirmation do nothing. The pending-credit storage persists it; the queue is
// held weakly and is not stored. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/Credit.h"

namespace Qalvi::QADE {

class IIncentivizedCreditQueue;

class StavoQadeCredit final : public Credit, public std::enable_shared_from_this<StavoQadeCredit> {
 public:
  StavoQadeCredit(Text slotName, Text rewardClaim, Text rewardClaimSignature, Text providerPayload,
                  Text providerPayloadSignature);

  // Hands the credit and both handlers to the remembered queue; without one no handler ever runs.
  void Validate(ValidationSuccessHandler validationSuccess, ValidationFailureHandler validationFailure) override;
  void NotifyGranted() override;

  // Slot name, claim, payload and both signatures are present (an empty text counts as present).
  bool IsValid() const;
  // Remembers the queue and announces the credit; with no listener it only logs and remembers nothing.
  void InvokeCreditAvailable(const std::shared_ptr<IIncentivizedCreditQueue>& queue);
  // A rich creative's new payload.
  void updateProviderPayload(Text payload, Text signature);

  void SetImpressionId(Text id) { impressionId = std::move(id); }
  void SetSurfaceName(Text name) { surfaceName = std::move(name); }

  std::int32_t LineItemId = 0;
  std::int32_t CreativeId = 0;
  // How often the credit queue has announced the credit.
  std::int32_t NotificationCount = 0;
  // Set by the credit queue while it holds the credit.
  bool ValidationInProgress = false;

 private:
  std::weak_ptr<IIncentivizedCreditQueue> incentivizedCreditQueue;
};

}  // namespace Qalvi::QADE
