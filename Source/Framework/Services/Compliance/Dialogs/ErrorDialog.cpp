/*
 * Builds the error dialog's view under the root, gives it the error type to show, and turns the
 * view's dismiss event into ForceDismiss while the dialog is open. Without a root there is no
 * view, and the later steps then do only their base part.
 */
#include "Source/Framework/Services/Compliance/Dialogs/ErrorDialog.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

ErrorDialogView* ErrorDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  return root ? DialogViewLayout::GetOrBuild<ErrorDialogView>(*root, DialogViewSlot::ErrorDialog) : nullptr;
}

void ErrorDialog::Initialize() {
  DialogDismissibleAbstract::Initialize();
  if (ErrorDialogView* view = View()) view->SetErrorType(Options().GetErrorType());
}

void ErrorDialog::PreOpen() {
  DialogDismissibleAbstract::PreOpen();
  if (ErrorDialogView* view = View()) _dismissSubscription = view->OnDismiss().Subscribe([this] { ForceDismiss(); });
}

void ErrorDialog::PostClose() {
  DialogDismissibleAbstract::PostClose();
  if (ErrorDialogView* view = View(); view && _dismissSubscription)
    view->OnDismiss().Unsubscribe(*_dismissSubscription);
  // Reset even when the view is gone, so a repeated PostClose never hands back an old id.
  _dismissSubscription.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
