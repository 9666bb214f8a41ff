/*
 * Gets the terms view from the root, passes it the amended flag and answers with success when the
 * view reports a dismissal. Initialize sets the flag, PreOpen binds the handler and PreClose
 * releases it.
 */
#include "Source/Framework/Services/Compliance/Dialogs/TOSDialog.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

TOSDialogView* TOSDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  // Without a root this gives null and no exception, so the later steps test View() first.
  return root ? DialogViewLayout::GetOrBuild<TOSDialogView>(*root, DialogViewSlot::TosDialog) : nullptr;
}

void TOSDialog::Initialize() {
  DialogAbstract::Initialize();
  if (TOSDialogView* view = View()) view->SetIsLegalAmendedSinceClientAccepts(Options().IsLegalAmendedSinceClientAccepts());
}

void TOSDialog::PreOpen() {
  DialogAbstract::PreOpen();
  if (TOSDialogView* view = View()) {
    _dismissSubscription.Bind(*view, &TOSDialogView::OnDismiss, [this] { RaiseResult(Result::Success()); });
  }
}

void TOSDialog::PreClose() {
  DialogAbstract::PreClose();
  _dismissSubscription.Release();
}

}  // namespace TovelGames::Framework::Services::Compliance
