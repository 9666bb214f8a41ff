#pragma once
// The base of an adapter that may need the player: adds the one-way resolved state.

#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class InteractiveComplianceAdapterAbstract : public ComplianceAdapterAbstract,
                                             public virtual IInteractiveComplianceAdapter {
 public:
  AdapterEvent& OnResolved() final { return onResolved_; }
  bool IsResolved() const final { return isResolved_; }
  bool WhenResolved(Action action) override;

 protected:
  InteractiveComplianceAdapterAbstract() = default;

  // Once: later calls do nothing.
  virtual void DoResolve();
  virtual void ResolveIfNoInteractionNeeded();
  // Resolves a disabled adapter; nothing otherwise.
  void ForceResolved();

 private:
  friend class Compliance::ComplianceAdapterRunner;

  AdapterEvent onResolved_;
  bool isResolved_ = false;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
