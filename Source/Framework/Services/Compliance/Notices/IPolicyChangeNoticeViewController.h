#pragma once
// A notice that a legal document is about to change: shown once, within its date window, with a button
// that opens the document.

#include <string>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Notices/INoticeViewController.h"

namespace TovelGames::Framework::Services::Compliance {

class IPolicyChangeNoticeViewController : public virtual INoticeViewControllerDateRanged,
                                          public virtual INoticeViewControllerPersistent {
 public:
  // Sender: the controller.
  using PolicyLinkEvent = sys::Event<IPolicyChangeNoticeViewController&>;

  virtual PolicyLinkEvent& OnPolicyLinkRequested() = 0;
  virtual std::string GetPolicyUrl() = 0;
};

namespace PolicyChange {
using Compliance::IPolicyChangeNoticeViewController;
}

}  // namespace TovelGames::Framework::Services::Compliance
