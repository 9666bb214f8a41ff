#pragma once
// The engine-side credit queue, one per ad factory, which started and destroys it: it queues the
// credits rewarded ads earn and announces them until the game has granted them; an announced credit
// asks it for its validation with the engine server and confirms through it that the game has granted
// the reward. A credit holds its queue weakly. Main thread.

#include <memory>

#include "Sdk/Ads/Engine/Credit.h"
#include "Sdk/Ads/StavoQade/IAdService.h"

namespace Qalvi::QADE {

class StavoQadeCredit;

class IIncentivizedCreditQueue : public IAdService {
 public:
  // Queues a credit a rewarded ad has just earned and announces it.
  virtual void AddCredit(const std::shared_ptr<StavoQadeCredit>& credit) = 0;
  virtual void ProcessedCredit(const std::shared_ptr<StavoQadeCredit>& credit) = 0;
  // Exactly one of the handlers answers, later.
  virtual void ValidateCredit(const std::shared_ptr<StavoQadeCredit>& credit,
                              Credit::ValidationSuccessHandler validationSuccess,
                              Credit::ValidationFailureHandler validationFailure) = 0;
};

}  // namespace Qalvi::QADE
