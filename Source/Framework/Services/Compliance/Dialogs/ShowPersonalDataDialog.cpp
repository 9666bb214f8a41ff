/*
 * Builds the view that matches the options' type and turns what the player does on it into a
 * dialog result. InitializeView gets the view, PreOpen subscribes to its five events and keeps the
 * ids in _subscriptions, and PostClose hands those ids back and clears them. Four of the events
 * raise a result; the dismiss event goes to ForceDismiss instead.
 */
#include "Source/Framework/Services/Compliance/Dialogs/ShowPersonalDataDialog.h"

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// As the enumeration prints: its name, or the number for a value that is no member.
std::string TypeText(ShowPersonalDataDialogType type) {
  switch (type) {
    case ShowPersonalDataDialogType::Default:
      return "Default";
    case ShowPersonalDataDialogType::Confirmation:
      return "Confirmation";
    case ShowPersonalDataDialogType::Success:
      return "Success";
  }
  // Reached for a number cast to the type: 7 gives "7", so the error of InitializeView still shows
  // what was asked for.
  return std::to_string(static_cast<int>(type));
}

}  // namespace

ShowPersonalDataDialogViewAbstract* ShowPersonalDataDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  ShowPersonalDataDialogViewAbstract* view = nullptr;
  if (root != nullptr) {
    switch (Options().Type()) {
      case ShowPersonalDataDialogType::Default:
        view = DialogViewLayout::GetOrBuild<ShowPersonalDataDialogView>(*root, DialogViewSlot::ShowPersonalDataDialog);
        break;
      case ShowPersonalDataDialogType::Confirmation:
        view = DialogViewLayout::GetOrBuild<ShowPersonalDataConfirmationDialogView>(
            *root, DialogViewSlot::ShowPersonalDataConfirmationDialog);
        break;
      case ShowPersonalDataDialogType::Success:
        view = DialogViewLayout::GetOrBuild<ShowPersonalDataSuccessDialogView>(
            *root, DialogViewSlot::ShowPersonalDataSuccessDialog);
        break;
    }
  }
  // The view is null when there is no root, when the type matches no case, or when GetOrBuild
  // gives none. The message names the type even if the root is what is missing.
  if (view == nullptr)
    throw sys::InvalidOperationException("Cannot handle the Options.Type " + TypeText(Options().Type()));
  return view;
}

void ShowPersonalDataDialog::PreOpen() {
  DialogDismissibleAbstract::PreOpen();
  ShowPersonalDataDialogViewAbstract* view = View();
  if (view == nullptr) return;
  // The initialisers must follow the field order of Subscriptions. The ids share one type, so two
  // swapped entries would still compile, and PostClose would then pass an id to the wrong event.
  _subscriptions = Subscriptions{
      view->OnEnterCode().Subscribe([this](const std::optional<std::string>& email) {
        RaiseResult(ShowPersonalDataDialogResult::ResultEnterCode(email));
      }),
      view->OnSubmitEmail().Subscribe(
          [this](const std::string& email) { RaiseResult(ShowPersonalDataDialogResult::ResultSubmitEmail(email)); }),
      view->OnRequestNewCode().Subscribe([this] { RaiseResult(ShowPersonalDataDialogResult::ResultRequestNewCode()); }),
      view->OnDismiss().Subscribe([this] { ForceDismiss(); }),
      // The address is the one the code went to, not anything typed on this screen.
      view->OnSubmitCode().Subscribe([this](const std::string& code) {
        RaiseResult(ShowPersonalDataDialogResult::ResultSubmitCode(Options().Email(), code));
      }),
  };
}

void ShowPersonalDataDialog::PostClose() {
  DialogDismissibleAbstract::PostClose();
  ShowPersonalDataDialogViewAbstract* view = View();
  // If PreOpen found no view, there are no ids to give back.
  if (view != nullptr && _subscriptions) {
    view->OnEnterCode().Unsubscribe(_subscriptions->enterCode);
    view->OnSubmitEmail().Unsubscribe(_subscriptions->submitEmail);
    view->OnRequestNewCode().Unsubscribe(_subscriptions->requestNewCode);
    view->OnDismiss().Unsubscribe(_subscriptions->dismiss);
    view->OnSubmitCode().Unsubscribe(_subscriptions->submitCode);
  }
  _subscriptions.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
