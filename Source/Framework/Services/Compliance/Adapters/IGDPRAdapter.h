#pragma once
// The GDPR regime: consent through the consent-management platform or, in legacy mode, the built-in
// consent dialog.

#include <memory>

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IConsentBasedAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IGDPRAdapter : public virtual IInteractiveComplianceAdapter, public virtual IConsentBasedAdapter {
 public:
  virtual bool CanShowDialog() const = 0;
  virtual bool UseLegacyConsent() const = 0;
  virtual void EnqueueSettingsDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss,
                                     Action onFailedToShow) = 0;
  // Before initialisation only.
  virtual void SetUseLegacyConsent(bool value) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
