/*
 * Shows the privacy menu with the choices that apply and reports what the player pressed.
 * Initialize sets up the view from the options; between PreOpen and PostClose a route press raises
 * a result and the close button a dismissal.
 */
#include "Source/Framework/Services/Compliance/Dialogs/PrivacySettingsDialog.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

PrivacySettingsDialogView* PrivacySettingsDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  return root ? DialogViewLayout::GetOrBuild<PrivacySettingsDialogView>(*root, DialogViewSlot::PrivacySettingsDialog)
              : nullptr;
}

void PrivacySettingsDialog::Initialize() {
  DialogDismissibleAbstract::Initialize();
  if (PrivacySettingsDialogView* view = View()) {
    // The two regimes are set independently, so the menu may offer both, one or neither.
    view->SetFeatures(Options().IsGDPREnabled(), Options().IsCCPAEnabled());
    view->SetCCPAConsentSelected(Options().IsCCPAConsentSelected());
  }
}

void PrivacySettingsDialog::PreOpen() {
  DialogDismissibleAbstract::PreOpen();
  PrivacySettingsDialogView* view = View();
  if (view == nullptr) return;
  // The route passes through unchanged; opening the chosen screen is left to whoever receives the
  // result.
  _routeSubscription = view->OnDialogRoute().Subscribe(
      [this](DialogRouteNames route) { RaiseResult(PrivacySettingsDialogResult(ResultType::Success, route)); });
  // Goes through ForceDismiss, so closing raises no result and carries no route.
  _dismissSubscription = view->OnDismiss().Subscribe([this] { ForceDismiss(); });
}

void PrivacySettingsDialog::PostClose() {
  DialogDismissibleAbstract::PostClose();
  if (PrivacySettingsDialogView* view = View()) {
    if (_routeSubscription) view->OnDialogRoute().Unsubscribe(*_routeSubscription);
    if (_dismissSubscription) view->OnDismiss().Unsubscribe(*_dismissSubscription);
  }
  // Both ids are dropped even without a view, so the next opening starts unsubscribed.
  _routeSubscription.reset();
  _dismissSubscription.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
