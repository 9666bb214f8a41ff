#pragma once
// What an engine-side reward credit asks of the credit queue that announced it: the validation with
// the engine server and the confirmation that the game has granted the reward. The queue outlives
// nothing it hands out; a credit holds it weakly. Main thread.

#include <memory>

#include "Sdk/Ads/Engine/Credit.h"

namespace Qalvi::QADE {

class StavoQadeCredit;

class IIncentivizedCreditQueue {
 public:
  virtual ~IIncentivizedCreditQueue() = default;

  // Exactly one of the handlers answers, later.
  virtual void ValidateCredit(const std::shared_ptr<StavoQadeCredit>& credit,
                              Credit::ValidationSuccessHandler validationSuccess,
                              Credit::ValidationFailureHandler validationFailure) = 0;
  virtual void ProcessedCredit(const std::shared_ptr<StavoQadeCredit>& credit) = 0;
};

}  // namespace Qalvi::QADE
