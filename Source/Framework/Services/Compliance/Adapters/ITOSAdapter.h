/*
 * Extends the interactive adapter contract with two state queries, accepted and synchronized, and
 * a sync request that reports through a Completion.
 */
#pragma once
// The terms-of-service regime.

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ITOSAdapter : public virtual IInteractiveComplianceAdapter {
 public:
  virtual bool IsAccepted() const = 0;
  virtual bool IsSynchronized() const = 0;
  virtual void SyncIfNecessary(Completion onComplete) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
