/*
 * Declares the contract for queueing a policy-change or sunset notice: the caller builds the view
 * controller and passes it in with a dialog manager, and CanShowDialog tells whether that
 * controller would be accepted now.
 */
#pragma once
// The notices the player only reads and closes: sunset and policy-change notices.

#include <memory>

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance {
class INoticeViewController;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class INoticeAdapter : public virtual IInteractiveComplianceAdapter {
 public:
  virtual void EnqueuePolicyChangeNoticeDialog(std::shared_ptr<IDialogManager> dialogManager,
                                               std::shared_ptr<INoticeViewController> viewController) = 0;
  virtual void EnqueueSunsetNoticeDialog(std::shared_ptr<IDialogManager> dialogManager,
                                         std::shared_ptr<INoticeViewController> viewController) = 0;
  // Takes a controller that may be null. NoticeAdapter repeats this check inside both methods
  // above, so asking first is optional there.
  virtual bool CanShowDialog(const std::shared_ptr<INoticeViewController>& viewController) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
