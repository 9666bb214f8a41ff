/*
 * Puts together the delete-data screens, wires their buttons to events and fills in their texts.
 * Both question screens share one path for building, wiring and localizing; the concrete classes
 * supply only the text keys and the event behind the yes button. The build step has to come first,
 * because the later steps work on the element references it stores. Clicks are connected in
 * OnEnable and disconnected in OnDisable, so the events follow the on and off state of the view.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/DeletePersonalDataDialogViews.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

using Layout = DialogViewLayout;
using Texts = ViewTexts;

namespace {

// The questions are short: their panel is shorter than the screen's.
constexpr float kQuestionHeight = 1150;

}  // namespace

void DeletePersonalDataQuestionViewAbstract::AddQuestionElements(stavo::SceneObject& viewObject) {
  // The bands below are shares of this height, counted from the bottom: the body's {0.5, 0.78} of
  // 1150 units runs from 575 to 897.
  Layout::SetViewHeight(viewObject, kQuestionHeight);
  closeButton = Layout::AddCloseButton(viewObject, "CloseButton");
  title = Layout::AddTitle(viewObject, "Title", {0.8f, 0.92f});
  body = Layout::AddLabel(viewObject, "Body", {0.5f, 0.78f});
  confirmationBody = Layout::AddLabel(viewObject, "ConfirmationBody", {0.28f, 0.48f});
  confirmationBody->SetBold(true);
  yesButton = Layout::AddButton(viewObject, "YesButton", {0.13f, 0.24f});
  // The false picks the secondary look, which leaves yes as the one primary button of the screen.
  cancelButton = Layout::AddButton(viewObject, "CancelButton", {0, 0.11f}, false);
}

void DeletePersonalDataQuestionViewAbstract::OnEnable() {
  // YesEvent() is virtual: the first question raises _onDeleteRequested here and the second raises
  // _onConfirmed. Cancel and close share _onDismissed, so a listener cannot tell them apart.
  Texts::RaiseOnClick(yesButton, YesEvent());
  Texts::RaiseOnClick(cancelButton, _onDismissed);
  Texts::RaiseOnClick(closeButton, _onDismissed);
}

// Covers the same three buttons as OnEnable; a button added to one of the two belongs in the other
// as well.
void DeletePersonalDataQuestionViewAbstract::OnDisable() {
  Texts::RemoveClickListeners(yesButton);
  Texts::RemoveClickListeners(cancelButton);
  Texts::RemoveClickListeners(closeButton);
}

void DeletePersonalDataQuestionViewAbstract::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  // The keys are string views, so the text they point to must outlive this call's use of them.
  const TextKeys keys = Keys();
  Texts::SetText(title, localization, keys.title);
  Texts::SetText(body, localization, keys.body);
  Texts::SetText(confirmationBody, localization, keys.question);
  Texts::SetCaption(yesButton, localization, keys.yes);
  Texts::SetCaption(cancelButton, localization, keys.cancel);
}

DeletePersonalDataQuestionViewAbstract::TextKeys DeletePersonalDataDialogView::Keys() const {
  using Keys = LocalizationKeys;
  // Filled by position: title, body, question, yes, cancel. All five have the same type, so a
  // swapped pair still compiles and shows the wrong text.
  return {Keys::DeletePersonalData_Title, Keys::DeletePersonalData_Body, Keys::DeletePersonalData_ConfirmationBody,
          Keys::DeletePersonalData_Yes, Keys::DeletePersonalData_Cancel};
}

DeletePersonalDataQuestionViewAbstract::TextKeys DeletePersonalDataConfirmationDialogView::Keys() const {
  using Keys = LocalizationKeys;
  return {Keys::DeletePersonalDataConfirmation_Title, Keys::DeletePersonalDataConfirmation_Body,
          Keys::DeletePersonalDataConfirmation_ConfirmationBody, Keys::DeletePersonalDataConfirmation_Yes,
          Keys::DeletePersonalDataConfirmation_Cancel};
}

stavo::Ref<DeletePersonalDataSuccessDialogView> DeletePersonalDataSuccessDialogView::Build(
    stavo::SceneObject& viewObject) {
  // The component exists before its elements do; its references are empty until the three
  // assignments below.
  auto view = viewObject.AddComponent<DeletePersonalDataSuccessDialogView>();
  const Layout::Message message = Layout::AddMessage(viewObject);
  view->title = message.title;
  view->body = message.body;
  view->okButton = message.okButton;
  return view;
}

// OK raises the same event as cancel and close on the question screens, so one listener covers the
// end of each screen.
void DeletePersonalDataSuccessDialogView::OnEnable() { Texts::RaiseOnClick(okButton, _onDismissed); }

void DeletePersonalDataSuccessDialogView::OnDisable() { Texts::RemoveClickListeners(okButton); }

void DeletePersonalDataSuccessDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  using Keys = LocalizationKeys;
  Texts::SetText(title, localization, Keys::DeletePersonalDataSuccess_Title);
  Texts::SetText(body, localization, Keys::DeletePersonalDataSuccess_Body);
  Texts::SetCaption(okButton, localization, Keys::DeletePersonalDataSuccess_Ok);
}

}  // namespace TovelGames::Framework::Services::Compliance
