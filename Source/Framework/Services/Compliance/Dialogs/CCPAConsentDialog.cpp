/*
 * Picks the view for the consent or the confirmation variant and turns its events into the
 * dialog's answers. The options decide both the view and the tracked event name, so they must be
 * set before Initialize. PreOpen subscribes to the view, where a toggle raises a result and a
 * dismissal goes out through ForceDismiss, and PostClose undoes both subscriptions.
 */
#include "Source/Framework/Services/Compliance/Dialogs/CCPAConsentDialog.h"

#include "Source/Framework/Services/Compliance/Analytics/ComplianceAnalyticsConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

CCPAConsentViewBase* CCPAConsentDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  if (root == nullptr) return nullptr;
  if (Options().IsConfirmation()) {
    return DialogViewLayout::GetOrBuild<CCPAConsentConfirmationDialogView>(
        *root, DialogViewSlot::CcpaConsentConfirmationDialog);
  }
  return DialogViewLayout::GetOrBuild<CCPAConsentDialogView>(*root, DialogViewSlot::CcpaConsentDialog);
}

std::string CCPAConsentDialog::TrackEventName() const {
  using Analytics = ComplianceServiceConsts::Analytics;
  return std::string(Options().IsConfirmation() ? Analytics::CCPAConsentConfirmation : Analytics::CCPAConsentNotice);
}

void CCPAConsentDialog::Initialize() {
  DialogDismissibleAbstract::Initialize();
  // Only Accept shows as selected; NoResponse, like any other status, shows as not selected.
  if (CCPAConsentViewBase* view = View())
    view->SetConsentSelected(Options().Consent() == Adapter::ConsentStatus::Accept);
}

void CCPAConsentDialog::PreOpen() {
  DialogDismissibleAbstract::PreOpen();
  if (CCPAConsentViewBase* view = View()) {
    _toggleSubscription =
        view->OnToggleConsent().Subscribe([this] { RaiseResult(CCPAConsentDialogResult(ResultType::Success)); });
    // Raises the dismissed event and no result, so a listener to results alone does not hear of
    // it.
    _dismissSubscription = view->OnDismiss().Subscribe([this] { ForceDismiss(); });
  }
}

void CCPAConsentDialog::PostClose() {
  DialogDismissibleAbstract::PostClose();
  if (CCPAConsentViewBase* view = View()) {
    // The handlers capture this, so they must leave the view's events before the dialog goes.
    if (_toggleSubscription) view->OnToggleConsent().Unsubscribe(*_toggleSubscription);
    if (_dismissSubscription) view->OnDismiss().Unsubscribe(*_dismissSubscription);
  }
  // Clearing the ids makes a second PostClose harmless, as there is then nothing left to
  // unsubscribe.
  _toggleSubscription.reset();
  _dismissSubscription.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
