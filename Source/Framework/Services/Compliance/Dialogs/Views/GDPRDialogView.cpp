#include "Source/Framework/Services/Compliance/Dialogs/Views/GDPRDialogView.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Layout = DialogViewLayout;
using Keys = LocalizationKeys;

void SetCaption(const stavo::Ref<stavo::Button>& button, ILocalization& localization, std::string_view key) {
  if (auto* alive = button.Get()) {
    if (auto caption = Layout::ChildText(alive->GetSceneObject())) caption->SetText(localization.GetDefault(key));
  }
}

stavo::Ref<SwitchButton> AddSwitch(stavo::SceneObject& parent) {
  stavo::SceneObject& element = Layout::AddElement(parent, "ConsentChangeStatusButton", {0.1f, 0.2f});
  element.AddComponent<stavo::Button>();
  auto toggle = element.AddComponent<SwitchButton>();
  toggle->backgroundOff = Layout::AddElement(element, "BackgroundOff", {0, 1});
  toggle->backgroundOn = Layout::AddElement(element, "BackgroundOn", {0, 1});
  toggle->backgroundOn->SetActive(false);
  stavo::SceneObject& handle = Layout::AddElement(element, "Handle", {0, 1});
  toggle->handle = handle.GetComponent<stavo::RectTransform>();
  toggle->handle->SetAnchoredPosition({SwitchButton::HandleOffX, 0});
  return toggle;
}

}  // namespace

stavo::Ref<GDPRDialogView> GDPRDialogView::Build(stavo::SceneObject& viewObject) {
  auto view = viewObject.AddComponent<GDPRDialogView>();
  view->consentTitle = Layout::AddLabel(viewObject, "ConsentTitle", {0.8f, 0.9f});
  view->consentScrollView = Layout::AddScrollView(viewObject, "ConsentScrollView", {0.3f, 0.8f});
  view->consentBody = Layout::AddLabel(view->consentScrollView->viewport()->GetSceneObject(), "ConsentBody", {0, 1}, true);
  view->consentScrollView->SetContent(view->consentBody->GetSceneObject().GetComponent<stavo::RectTransform>());
  stavo::SceneObject& statusTitle = Layout::AddElement(viewObject, "ConsentStatusTitle", {0.2f, 0.3f});
  Layout::AddLabel(statusTitle, "ConsentStatusTitleText", {0, 1});
  view->consentStatusTitle = statusTitle;

  stavo::SceneObject& footerAllowDeny = Layout::AddElement(viewObject, "FooterAllowDeny", {0, 0.1f});
  view->acceptButton = Layout::AddButton(footerAllowDeny, "AcceptButton", {0.5f, 1});
  view->denyButton = Layout::AddButton(footerAllowDeny, "DenyButton", {0, 0.5f});
  view->footerAllowDeny = footerAllowDeny;

  stavo::SceneObject& footerOk = Layout::AddElement(viewObject, "FooterOk", {0, 0.1f});
  view->okButton = Layout::AddButton(footerOk, "OkButton", {0, 1});
  view->consentChangeStatusButton = AddSwitch(footerOk);
  view->footerOk = footerOk;
  return view;
}

void GDPRDialogView::OnEnable() {
  if (DialogRootViewController* root = RootViewController()) logo = root->Logo();
  if (auto* body = consentBody.Get()) Layout::FitHeightFromTop(*body);
  if (auto* button = acceptButton.Get()) button->AddClickListener([this] { ApplyStatus(ConsentStatus::Accept); });
  if (auto* button = denyButton.Get()) button->AddClickListener([this] { ApplyStatus(ConsentStatus::Deny); });
  if (auto* button = okButton.Get()) button->AddClickListener([this] { ApplyStatus(_status); });
  if (auto* toggle = consentChangeStatusButton.Get()) {
    _toggleSubscription = toggle->OnToggle().Subscribe([this](bool checked) {
      _pendingStatus = checked ? ConsentStatus::Accept : ConsentStatus::Deny;
      ShowStatusWord(*_pendingStatus);
    });
  }
  _pendingStatus.reset();
}

void GDPRDialogView::OnDisable() {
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
  SetCaption(acceptButton, localization, Keys::Consent_Accept);
  SetCaption(denyButton, localization, Keys::Consent_Deny);
  SetCaption(okButton, localization, Keys::Consent_Ok);
  ShowStatusWord(_status);
  // The new text's extent is taken at once; the position below the range is pulled back by the view.
  if (auto* scroll = consentScrollView.Get()) {
    scroll->Rebuild();
    scroll->SetVerticalNormalizedPosition(-1);
  }
}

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
  if (_pendingStatus && *_pendingStatus != status) {
    const ConsentStatus pending = *std::exchange(_pendingStatus, std::nullopt);
    _onConsent.Raise(pending);
    return;
  }
  _onConsent.Raise(status);
}

}  // namespace TovelGames::Framework::Services::Compliance
