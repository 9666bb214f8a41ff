/*
 * Builds and words the error screen, whose button raises the dismiss event. Build keeps the
 * created elements in the view's fields, OnEnable and OnDisable attach and detach the button's
 * click, and Localize picks one of two sets of texts by the error type set before it.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/ErrorDialogView.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

stavo::Ref<ErrorDialogView> ErrorDialogView::Build(stavo::SceneObject& viewObject) {
  using Layout = DialogViewLayout;
  auto view = viewObject.AddComponent<ErrorDialogView>();
  const Layout::Message message = Layout::AddMessage(viewObject);
  view->errorTitle = message.title;
  view->errorBody = message.body;
  view->okButton = message.okButton;
  return view;
}

// Paired with OnDisable: were the listener not taken off there, a view shown twice would raise the
// event twice for one click.
void ErrorDialogView::OnEnable() { ViewTexts::RaiseOnClick(okButton, _onDismiss); }

void ErrorDialogView::OnDisable() { ViewTexts::RemoveClickListeners(okButton); }

void ErrorDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  using Keys = LocalizationKeys;
  // Every type but ConnectionError, Default included, gets the general texts.
  const bool connection = _errorType == ErrorType::ConnectionError;
  ViewTexts::SetText(errorTitle, localization, connection ? Keys::Connection_Error_Title : Keys::Error_Title);
  ViewTexts::SetText(errorBody, localization, connection ? Keys::Connection_Error_Body : Keys::Error_Body);
  ViewTexts::SetCaption(okButton, localization, connection ? Keys::Connection_Error_Ok : Keys::Error_Ok);
}

}  // namespace TovelGames::Framework::Services::Compliance
