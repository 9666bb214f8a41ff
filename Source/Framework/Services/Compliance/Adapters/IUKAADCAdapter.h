/*
 * Declares an interactive adapter that tells its applicability in two ways, directly through const
 * queries or through CheckIfApplicable, which takes separate callbacks for the verdict and for a
 * failure; syncing reports through a Completion.
 */
#pragma once
// The UK age-appropriate-design regime: the age gate.

#include <functional>

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter::UKAADC {

class IUKAADCAdapter : public virtual IInteractiveComplianceAdapter {
 public:
  virtual bool IsApplicableFastCheck() const = 0;
  virtual bool WasApplicable() const = 0;
  virtual void CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) = 0;
  virtual void SyncIfNecessary(Completion onComplete) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter::UKAADC
