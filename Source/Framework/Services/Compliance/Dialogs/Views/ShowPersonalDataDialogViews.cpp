/*
 * Runs the input screens for an e-mail address and a code, and the notice that reports success.
 * The input base class builds, localises and wires the elements, while each subclass supplies its
 * text keys and what submit and the second button do. A submit either raises an event with the
 * typed text or shows the error line, and Update watches the field to hide that line again. The
 * views switch no screens themselves: they report through the events of their common base.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/ShowPersonalDataDialogViews.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/EmailAddressCheck.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

using Layout = DialogViewLayout;
using Key = LocalizationKeys;

namespace {

constexpr stavo::Color kErrorColor{0.85f, 0.2f, 0.2f, 1};
// The input screens' panel is shorter than the screen's.
constexpr float kInputHeight = 1300;

}  // namespace

// The number pairs are bands that do not overlap, running from 0.92 at the title down to 0 at the
// submit button. The widest gap between two of them is 0.06, above the second button, so another
// element needs the bands moved.
void ShowPersonalDataInputViewAbstract::AddInputElements(stavo::SceneObject& viewObject) {
  Layout::SetViewHeight(viewObject, kInputHeight);
  closeButton = Layout::AddCloseButton(viewObject, "CloseButton");
  title = Layout::AddTitle(viewObject, "Title", {0.81f, 0.92f});
  body = Layout::AddLabel(viewObject, "Body", {0.6f, 0.8f});
  fieldTitle = Layout::AddLabel(viewObject, "FieldTitle", {0.52f, 0.59f});
  fieldTitle->SetBold(true);
  fieldTitle->SetVerticalAlignment(stavo::VerticalTextAlignment::Bottom);
  inputField = Layout::AddInputField(viewObject, "InputField", {0.43f, 0.51f});
  errorMessage = Layout::AddLabel(viewObject, "ErrorMessage", {0.3f, 0.42f});
  errorMessage->SetColor(kErrorColor);
  secondaryButton = Layout::AddButton(viewObject, "SecondaryButton", {0.13f, 0.24f}, false);
  submitButton = Layout::AddButton(viewObject, "SubmitButton", {0, 0.11f});
}

// A field that is gone reads as empty text, which the code screen refuses like an empty entry.
std::string ShowPersonalDataInputViewAbstract::InputText() const {
  const TextInputField* field = inputField.Get();
  return field ? field->text() : std::string();
}

// The error object's own active switch is the only record of this state, so there is no separate
// flag to keep in step with it.
bool ShowPersonalDataInputViewAbstract::IsErrorShown() const {
  const stavo::TextLabel* line = errorMessage.Get();
  return line != nullptr && line->GetSceneObject().ActiveSelf();
}

void ShowPersonalDataInputViewAbstract::ShowError(bool shown) {
  if (stavo::TextLabel* line = errorMessage.Get()) line->GetSceneObject().SetActive(shown);
}

void ShowPersonalDataInputViewAbstract::OnEnable() {
  // Clears an error left from an earlier showing. The typed text is not touched.
  ShowError(false);
  // These listeners call virtual methods, so each screen runs its own action although the wiring
  // is shared.
  if (auto* button = secondaryButton.Get()) button->AddClickListener([this] { OnSecondary(); });
  if (auto* button = submitButton.Get()) button->AddClickListener([this] { OnSubmit(); });
  ViewTexts::RaiseOnClick(closeButton, _onDismiss);
}

void ShowPersonalDataInputViewAbstract::OnDisable() {
  ViewTexts::RemoveClickListeners(secondaryButton);
  ViewTexts::RemoveClickListeners(submitButton);
  ViewTexts::RemoveClickListeners(closeButton);
}

void ShowPersonalDataInputViewAbstract::Update() {
  // Frame times are added up in milliseconds and the text is compared only once 500 is reached. At
  // 16 ms a frame, 31 frames make 496 and return early; the 32nd makes 512, compares and starts
  // again from zero.
  _tickIntervalTimeInMs += stavo::Time::deltaTime() * 1000.0f;
  if (_tickIntervalTimeInMs < TickIntervalPeriodInMs) return;
  _tickIntervalTimeInMs = 0.0f;
  std::string current = InputText();
  if (current == _lastSeenText) return;
  // The text is remembered even when no error shows, so later checks compare with the latest text
  // seen. If a check has seen "ann@" and a submit is then refused, the line stays until a check
  // finds something else.
  _lastSeenText = std::move(current);
  if (IsErrorShown()) ShowError(false);
}

void ShowPersonalDataInputViewAbstract::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  const TextKeys keys = Keys();
  ViewTexts::SetText(title, localization, keys.title);
  ViewTexts::SetText(body, localization, keys.body);
  ViewTexts::SetText(fieldTitle, localization, keys.fieldTitle);
  ViewTexts::SetCaption(secondaryButton, localization, keys.secondary);
  ViewTexts::SetCaption(submitButton, localization, keys.submit);
  // Set even while the line is hidden, so that ShowError only has to switch the object on.
  ViewTexts::SetText(errorMessage, localization, keys.errorLine);
}

ShowPersonalDataInputViewAbstract::TextKeys ShowPersonalDataDialogView::Keys() const {
  // Filled by position: title, body, field title, second button, submit, error line. All six
  // fields have the same type, so two swapped keys would still compile and show up only as wrong
  // texts.
  return {Key::ShowPersonalData_Title,     Key::ShowPersonalData_Body,   Key::ShowPersonalData_EmailTitle,
          Key::ShowPersonalData_EnterCode, Key::ShowPersonalData_Submit, Key::ShowPersonalData_EmailMessage};
}

void ShowPersonalDataDialogView::OnSubmit() {
  const std::string email = InputText();
  // A refused address raises no event, so listeners only get addresses that passed the check.
  if (!EmailAddressCheck::IsValidEmail(email)) {
    ShowError(true);
    return;
  }
  _onSubmitEmail.Raise(email);
}

void ShowPersonalDataDialogView::OnSecondary() {
  std::string email = InputText();
  // Unlike submit, a failing address shows no error here: the event still goes out, with none in
  // its place. The check runs before the move, so it sees the whole text.
  _onEnterCode.Raise(EmailAddressCheck::IsValidEmail(email) ? std::optional<std::string>(std::move(email))
                                                            : std::nullopt);
}

ShowPersonalDataInputViewAbstract::TextKeys ShowPersonalDataConfirmationDialogView::Keys() const {
  return {Key::ShowPersonalDataConfirmation_Title,  Key::ShowPersonalDataConfirmation_Body,
          Key::ShowPersonalDataConfirmation_Code,   Key::ShowPersonalDataConfirmation_RequestNewCode,
          Key::ShowPersonalDataConfirmation_Submit, Key::ShowPersonalDataConfirmation_CodeMessage};
}

void ShowPersonalDataConfirmationDialogView::OnSubmit() {
  const std::string code = InputText();
  // Only emptiness is checked and nothing is trimmed, so a single space is sent as a code.
  if (code.empty()) {
    ShowError(true);
    return;
  }
  _onSubmitCode.Raise(code);
}

stavo::Ref<ShowPersonalDataSuccessDialogView> ShowPersonalDataSuccessDialogView::Build(stavo::SceneObject& viewObject) {
  auto view = viewObject.AddComponent<ShowPersonalDataSuccessDialogView>();
  // The layout builds the elements and hands them back; the view keeps them for its texts and its
  // click listener.
  const Layout::Message message = Layout::AddMessage(viewObject);
  view->successTitle = message.title;
  view->successBody = message.body;
  view->okButton = message.okButton;
  return view;
}

// OK raises the same dismiss event as the close button of the input screens, so a listener needs
// no separate case for success.
void ShowPersonalDataSuccessDialogView::OnEnable() { ViewTexts::RaiseOnClick(okButton, _onDismiss); }

void ShowPersonalDataSuccessDialogView::OnDisable() { ViewTexts::RemoveClickListeners(okButton); }

void ShowPersonalDataSuccessDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  ViewTexts::SetText(successTitle, localization, Key::ShowPersonalDataSuccess_Title);
  ViewTexts::SetText(successBody, localization, Key::ShowPersonalDataSuccess_Body);
  ViewTexts::SetCaption(okButton, localization, Key::ShowPersonalDataSuccess_Ok);
}

}  // namespace TovelGames::Framework::Services::Compliance
