/*
 * Chooses one of three views by the type in the options and translates the view's events into a
 * result or a dismissal. The type is read while the view is set up, so the options must be in
 * place before Initialize. PreOpen subscribes to three events on the common view base, whichever
 * view is shown, and PostClose removes those subscriptions again.
 */
#include "Source/Framework/Services/Compliance/Dialogs/DeletePersonalDataDialog.h"

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// As the enumeration prints: its name, or the number for a value that is no member.
std::string TypeText(DeletePersonalDataDialogType type) {
  switch (type) {
    case DeletePersonalDataDialogType::Default:
      return "Default";
    case DeletePersonalDataDialogType::Confirmation:
      return "Confirmation";
    case DeletePersonalDataDialogType::Success:
      return "Success";
  }
  // Reached only by a number cast to the enumeration: a type of 7 gives the text "7".
  return std::to_string(static_cast<int>(type));
}

}  // namespace

DeletePersonalDataDialogViewAbstract* DeletePersonalDataDialog::InitializeView() {
  // Without a root no view is looked up, and the method ends in the exception below instead of
  // returning null.
  const IDialogRootViewController* root = RootViewController();
  DeletePersonalDataDialogViewAbstract* view = nullptr;
  if (root != nullptr) {
    switch (Options().Type()) {
      case DeletePersonalDataDialogType::Default:
        view =
            DialogViewLayout::GetOrBuild<DeletePersonalDataDialogView>(*root, DialogViewSlot::DeletePersonalDataDialog);
        break;
      case DeletePersonalDataDialogType::Confirmation:
        view = DialogViewLayout::GetOrBuild<DeletePersonalDataConfirmationDialogView>(
            *root, DialogViewSlot::DeletePersonalDataConfirmationDialog);
        break;
      case DeletePersonalDataDialogType::Success:
        view = DialogViewLayout::GetOrBuild<DeletePersonalDataSuccessDialogView>(
            *root, DialogViewSlot::DeletePersonalDataSuccessDialog);
        break;
    }
  }
  // Covers a missing root, an unknown type and a lookup that gave no view. The text names only the
  // type, so a Confirmation dialog without a root reports "Cannot handle the Options.Type
  // Confirmation".
  if (view == nullptr) {
    throw sys::InvalidOperationException("Cannot handle the Options.Type " + TypeText(Options().Type()));
  }
  return view;
}

void DeletePersonalDataDialog::PreOpen() {
  DialogDismissibleAbstract::PreOpen();
  DeletePersonalDataDialogViewAbstract* view = View();
  if (view == nullptr) return;
  // The request and the confirmation raise the same Success result, so a listener tells them apart
  // by the type in the dialog's options, not by the result.
  _deleteRequestedSubscription = view->OnDeleteRequested().Subscribe([this] { RaiseResult(Result::Success()); });
  _confirmedSubscription = view->OnConfirmed().Subscribe([this] { RaiseResult(Result::Success()); });
  _dismissedSubscription = view->OnDismissed().Subscribe([this] { ForceDismiss(); });
}

void DeletePersonalDataDialog::PostClose() {
  DialogDismissibleAbstract::PostClose();
  if (DeletePersonalDataDialogViewAbstract* view = View()) {
    // The ids are only valid for the event that issued them, so each goes back to its own event.
    // The handlers capture this and must not outlast the dialog.
    if (_deleteRequestedSubscription) view->OnDeleteRequested().Unsubscribe(*_deleteRequestedSubscription);
    if (_confirmedSubscription) view->OnConfirmed().Unsubscribe(*_confirmedSubscription);
    if (_dismissedSubscription) view->OnDismissed().Unsubscribe(*_dismissedSubscription);
  }
  // With the ids cleared, a repeated PostClose unsubscribes nothing.
  _deleteRequestedSubscription.reset();
  _confirmedSubscription.reset();
  _dismissedSubscription.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
