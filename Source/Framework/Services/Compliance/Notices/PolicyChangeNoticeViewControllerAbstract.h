#pragma once
// The base of the policy-change notices: the link event and the texts of the privacy-policy change
// after the change of owner group. A concrete notice gives its dates, keys, link and dialog.

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Notices/IPolicyChangeNoticeViewController.h"
#include "Source/Framework/Services/Compliance/Notices/NoticeViewControllerAbstract.h"
#include "Source/Framework/Services/Compliance/Notices/PolicyChangeDialogLocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

class PolicyChangeNoticeViewControllerAbstract : public NoticeViewControllerAbstract,
                                                 public virtual IPolicyChangeNoticeViewController {
 public:
  PolicyLinkEvent& OnPolicyLinkRequested() final { return onPolicyLinkRequested_; }
  // None, with an error log, for a value outside the enumeration. Needs Initialize first.
  virtual std::optional<std::string> GetLocalization(PolicyChangeDialogLocalizationKeys key);
  // None, silently, for a key of another enumeration.
  std::optional<std::string> GetLocalization(const NoticeTextKey& key) final;
  using INoticeViewController::GetLocalization;

 protected:
  PolicyChangeNoticeViewControllerAbstract() = default;

  // The link button was tapped.
  virtual void OnPolicyLink();
  // The key's text, logged as unhandled when it is none.
  std::optional<std::string> Unhandled(PolicyChangeDialogLocalizationKeys key) const;

 private:
  PolicyLinkEvent onPolicyLinkRequested_;
};

}  // namespace TovelGames::Framework::Services::Compliance
