/*
 * Lets the consent service show its own screen and turns its two callbacks into the dialog's
 * Success or Error result.
 */
#include "Source/Framework/Services/Compliance/Dialogs/CMPDialog.h"

namespace TovelGames::Framework::Services::Compliance {

void CMPDialog::Open() {
  const auto& service = Options().Service();
  if (!service) {
    RaiseResult(Result::Error());
    return;
  }
  // Both callbacks keep this weak reference and test it before touching this, which may dangle by
  // the time they run.
  const std::weak_ptr<const bool> alive = _lifetime;
  auto onDismiss = [this, alive] {
    if (!alive.expired()) RaiseResult(Result::Success());
  };
  auto onFailedToShow = [this, alive] {
    if (!alive.expired()) RaiseResult(Result::Error());
  };
  if (Options().SettingsDialog()) {
    service->ShowSettingsDialog(std::move(onDismiss), std::move(onFailedToShow));
  } else {
    service->ShowConsentDialog(std::move(onDismiss), std::move(onFailedToShow));
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
