#pragma once
// The privacy settings with the requests to see or delete personal data.

#include <memory>

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IPrivacySettingsAdapter : public virtual IInteractiveComplianceAdapter {
 public:
  // onDismiss runs when the player backs out, onError after an error dialog.
  virtual void EnqueueDeletePersonalDataDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss,
                                               Action onError) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
