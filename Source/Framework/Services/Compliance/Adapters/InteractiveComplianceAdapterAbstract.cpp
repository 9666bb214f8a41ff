/*
 * Implements a one-way switch from unresolved to resolved: callbacks given before it wait on
 * onResolved_, later ones run at once, and the paths for a disabled adapter and for one with
 * nothing to ask both end in DoResolve.
 */
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"

#include <utility>

namespace TovelGames::Framework::Services::Compliance::Adapter {

bool InteractiveComplianceAdapterAbstract::WhenResolved(Action action) {
  if (isResolved_) {
    if (action) action();
    return true;
  }
  onResolved_.SubscribeOnce([action = std::move(action)](const IComplianceAdapter*) {
    if (action) action();
  });
  return false;
}

void InteractiveComplianceAdapterAbstract::DoResolve() {
  if (isResolved_) return;
  logger().Debug("'" + ClassName() + "' Compliance Adapter is resolved.");
  // Set before raising, so a handler that calls WhenResolved runs its action at once instead of
  // waiting for an event that is not raised again.
  isResolved_ = true;
  onResolved_.Raise(this);
}

void InteractiveComplianceAdapterAbstract::ResolveIfNoInteractionNeeded() {
  if (!ShouldInteractOnBoot()) DoResolve();
}

void InteractiveComplianceAdapterAbstract::ForceResolved() {
  if (!IsDisabled()) return;
  logger().Debug("Forcing resolving because the adapter is DISABLED.");
  DoResolve();
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
