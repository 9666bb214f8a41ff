/*
 * Routes a credit's validation and grant back to the queue that announced it.
 * InvokeCreditAvailable stores the queue, and Validate and NotifyGranted lock it for the length of
 * one call. All three pass on shared_from_this(), so the credit must already be owned by a
 * shared_ptr; otherwise std::bad_weak_ptr is thrown.
 */
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

#include <utility>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/StavoQade/IIncentivizedCreditQueue.h"

namespace Qalvi::QADE {

StavoQadeCredit::StavoQadeCredit(Text slotName, Text rewardClaim, Text rewardClaimSignature, Text providerPayload,
                                 Text providerPayloadSignature) {
  // These fields are inherited, so they cannot stand in the initialiser list; this-> tells them
  // from the parameters of the same names.
  this->slotName = std::move(slotName);
  this->rewardClaim = std::move(rewardClaim);
  this->rewardClaimSignature = std::move(rewardClaimSignature);
  this->providerPayload = std::move(providerPayload);
  this->providerPayloadSignature = std::move(providerPayloadSignature);
}

void StavoQadeCredit::Validate(ValidationSuccessHandler validationSuccess, ValidationFailureHandler validationFailure) {
  if (const auto queue = incentivizedCreditQueue.lock()) {
    queue->ValidateCredit(shared_from_this(), std::move(validationSuccess), std::move(validationFailure));
  }
}

void StavoQadeCredit::NotifyGranted() {
  if (const auto queue = incentivizedCreditQueue.lock()) queue->ProcessedCredit(shared_from_this());
}

bool StavoQadeCredit::IsValid() const {
  return slotName && rewardClaim && rewardClaimSignature && providerPayload && providerPayloadSignature;
}

void StavoQadeCredit::InvokeCreditAvailable(const std::shared_ptr<IIncentivizedCreditQueue>& queue) {
  if (!IsCreditAvailableSet()) {
    AdLogger::Info(sys::Format("QADE: method={0}, msg=msgType={1} impressionId={2} Credit.CreditAvailable is null",
                               "InvokeCreditAvailable", "CreditAvailable", impressionId.value_or("")));
    return;
  }
  // Stored before the announcement, so a listener that calls Validate or NotifyGranted straight
  // from its handler already finds the queue.
  incentivizedCreditQueue = queue;
  Credit::InvokeCreditAvailable(shared_from_this());
}

void StavoQadeCredit::updateProviderPayload(Text payload, Text signature) {
  providerPayload = std::move(payload);
  providerPayloadSignature = std::move(signature);
}

}  // namespace Qalvi::QADE
