/*
 * Builds and runs the consent screen and reports the player's answer through one event. Build
 * creates both footers and SetAllowDeny shows one of them. While the view is enabled, each button
 * press goes through ApplyStatus, which raises the event; turning the switch only records a
 * pending status and rewrites the status word. The word needs the localization that Localize
 * stores and OnDisable clears.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/GDPRDialogView.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Layout = DialogViewLayout;
using Keys = LocalizationKeys;

}  // namespace

// Top to bottom: the logo, the title, the scrolling body, and one of the two footers; the settings
// footer has the status word with the switch beside it above its button.
stavo::Ref<GDPRDialogView> GDPRDialogView::Build(stavo::SceneObject& viewObject) {
  auto view = viewObject.AddComponent<GDPRDialogView>();
  view->logoImage = Layout::AddImage(viewObject, "Logo", {0.86f, 1}, nullptr);
  view->consentTitle = Layout::AddTitle(viewObject, "ConsentTitle", {0.77f, 0.85f});
  view->consentScrollView = Layout::AddScrollView(viewObject, "ConsentScrollView", {0.24f, 0.76f});
  view->consentBody = Layout::AddLabel(view->consentScrollView->viewport()->GetSceneObject(), "ConsentBody", {0, 1}, true);
  // The label's own rectangle is the scrolled content, so the height that OnEnable lets it grow to
  // decides how far the text scrolls.
  view->consentScrollView->SetContent(view->consentBody->GetSceneObject().GetComponent<stavo::RectTransform>());

  stavo::SceneObject& footerAllowDeny = Layout::AddElement(viewObject, "FooterAllowDeny", {0, 0.22f});
  view->acceptButton = Layout::AddButton(footerAllowDeny, "AcceptButton", {0.55f, 1});
  view->denyButton = Layout::AddButton(footerAllowDeny, "DenyButton", {0, 0.45f}, false);
  view->footerAllowDeny = footerAllowDeny;

  // Takes the same band as the other footer, so the two would overlap if both were active;
  // SetAllowDeny must be called to choose one.
  stavo::SceneObject& footerOk = Layout::AddElement(viewObject, "FooterOk", {0, 0.22f});
  stavo::SceneObject& statusTitle = Layout::AddElement(footerOk, "ConsentStatusTitle", {0.55f, 1});
  auto word = Layout::AddLabel(statusTitle, "ConsentStatusTitleText", {0, 1});
  word->SetBold(true);
  word->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  view->consentStatusTitle = statusTitle;
  view->consentChangeStatusButton = Layout::AddSwitch(footerOk, "ConsentChangeStatusButton", {0.55f, 1});
  view->okButton = Layout::AddButton(footerOk, "OkButton", {0, 0.45f});
  view->footerOk = footerOk;
  return view;
}

void GDPRDialogView::OnEnable() {
  // Without a root the logo from an earlier showing, if there was one, stays in use.
  if (DialogRootViewController* root = RootViewController()) logo = root->Logo();
  if (auto* image = logoImage.Get()) image->SetSprite(logo);
  if (auto* body = consentBody.Get()) Layout::FitHeightFromTop(*body);
  if (auto* button = acceptButton.Get()) button->AddClickListener([this] { ApplyStatus(ConsentStatus::Accept); });
  if (auto* button = denyButton.Get()) button->AddClickListener([this] { ApplyStatus(ConsentStatus::Deny); });
  // Reads _status at the moment of the click, so a status set after the view was enabled still
  // counts.
  if (auto* button = okButton.Get()) button->AddClickListener([this] { ApplyStatus(_status); });
  if (auto* toggle = consentChangeStatusButton.Get()) {
    // The subscription id is kept because OnDisable needs it to remove this one handler from the
    // switch.
    _toggleSubscription = toggle->OnToggle().Subscribe([this](bool checked) {
      _pendingStatus = checked ? ConsentStatus::Accept : ConsentStatus::Deny;
      ShowStatusWord(*_pendingStatus);
    });
  }
  // Each showing starts with no pending turn; one left from the last showing could otherwise
  // override the new answer.
  _pendingStatus.reset();
}

void GDPRDialogView::OnDisable() {
  // The buttons lose all their click listeners, including ones added from outside the view, while
  // the switch loses only the view's own subscription.
  for (auto* button : {&acceptButton, &denyButton, &okButton}) {
    if (auto* alive = button->Get()) alive->RemoveAllClickListeners();
  }
  if (auto* toggle = consentChangeStatusButton.Get(); toggle && _toggleSubscription) {
    toggle->OnToggle().Unsubscribe(*_toggleSubscription);
  }
  _toggleSubscription.reset();
  // The next showing localises anew, perhaps through another localization.
  _localization = nullptr;
}

void GDPRDialogView::SetConsentStatus(ConsentStatus status) {
  _status = status;
  if (auto* toggle = consentChangeStatusButton.Get(); toggle && status == ConsentStatus::Accept)
    toggle->SetIsChecked(true);
}

void GDPRDialogView::SetAllowDeny(bool allowDeny) {
  _allowDeny = allowDeny;
  if (auto* footer = footerAllowDeny.Get()) footer->SetActive(allowDeny);
  if (auto* footer = footerOk.Get()) footer->SetActive(!allowDeny);
}

void GDPRDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  _localization = &localization;
  if (auto* title = consentTitle.Get()) title->SetText(localization.GetDefault(Keys::Consent_Title));
  if (auto* body = consentBody.Get()) body->SetText(localization.GetDefault(Keys::Consent_Body));
  ViewTexts::SetCaption(acceptButton, localization, Keys::Consent_Accept);
  ViewTexts::SetCaption(denyButton, localization, Keys::Consent_Deny);
  ViewTexts::SetCaption(okButton, localization, Keys::Consent_Ok);
  ShowStatusWord(_status);
  // The new text's extent is taken at once; the position below the range is pulled back by the view.
  if (auto* scroll = consentScrollView.Get()) {
    scroll->Rebuild();
    scroll->SetVerticalNormalizedPosition(-1);
  }
}

// Accept shows the "on" word; Deny and NoResponse both show the "off" word. Before the first
// Localize, or after OnDisable, there is no localization and the word is left as it is.
void GDPRDialogView::ShowStatusWord(ConsentStatus status) {
  if (_localization == nullptr) return;
  if (auto* title = consentStatusTitle.Get()) {
    if (auto word = DialogViewLayout::ChildText(*title)) {
      word->SetText(_localization->GetDefault(status == ConsentStatus::Accept ? Keys::Consent_On : Keys::Consent_Off));
    }
  }
}

// A switch turned since the view opened wins over the pressed button.
void GDPRDialogView::ApplyStatus(ConsentStatus status) {
  // Example: the view opens with Accept and the switch is turned off, so the pending status is
  // Deny. "Ok" passes Accept, the two differ, and Deny is raised. Turned off and on again, the
  // pending status is Accept, equal to the passed one, and Accept is raised. The pending status is
  // emptied before the event, so handlers run with none left over.
  if (_pendingStatus && *_pendingStatus != status) {
    const ConsentStatus pending = *std::exchange(_pendingStatus, std::nullopt);
    _onConsent.Raise(pending);
    return;
  }
  _onConsent.Raise(status);
}

}  // namespace TovelGames::Framework::Services::Compliance
