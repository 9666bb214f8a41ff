/*
 * Shows the stored GDPR consent in the view and turns the player's answer into a typed result.
 * Initialize fills the view, PreOpen starts listening and PreClose stops.
 */
#include "Source/Framework/Services/Compliance/Dialogs/GDPRDialog.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

GDPRDialogView* GDPRDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  return root ? DialogViewLayout::GetOrBuild<GDPRDialogView>(*root, DialogViewSlot::GdprConsentDialog) : nullptr;
}

void GDPRDialog::Initialize() {
  DialogAbstract::Initialize();
  if (GDPRDialogView* view = View()) {
    view->SetConsentStatus(Options().Consent());
    view->SetAllowDeny(Options().AllowDeny());
  }
}

void GDPRDialog::PreOpen() {
  DialogAbstract::PreOpen();
  if (GDPRDialogView* view = View()) {
    // Accepting and declining both arrive as Success: the result type says that the player
    // answered, the status says what.
    _consentSubscription = view->OnConsent().Subscribe(
        [this](Adapter::ConsentStatus status) { RaiseResult(GDPRConsentDialogResult(ResultType::Success, status)); });
  }
}

// Unsubscribes before the close itself, so a second press during closing raises no second result.
void GDPRDialog::PreClose() {
  DialogAbstract::PreClose();
  if (GDPRDialogView* view = View(); view && _consentSubscription) view->OnConsent().Unsubscribe(*_consentSubscription);
  _consentSubscription.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
