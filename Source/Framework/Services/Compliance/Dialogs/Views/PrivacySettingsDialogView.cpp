#include "Source/Framework/Services/Compliance/Dialogs/Views/PrivacySettingsDialogView.h"

#include <string_view>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

constexpr stavo::Vector2 UpperConsentButtonPosition{-69.5f, 328.0f};
constexpr stavo::Vector2 LowerConsentButtonPosition{-69.5f, 220.0f};
constexpr float HeightWithoutConsentButtons = 560.0f;
constexpr float HeightPerConsentButton = 100.0f;

void Place(const stavo::Ref<stavo::Button>& button, bool visible, stavo::Vector2 position) {
  stavo::Button* alive = button.Get();
  if (alive == nullptr) return;
  stavo::SceneObject& object = alive->GetSceneObject();
  object.SetActive(visible);
  if (const auto rect = object.GetComponent<stavo::RectTransform>()) rect->SetAnchoredPosition(position);
}

}  // namespace

stavo::Ref<PrivacySettingsDialogView> PrivacySettingsDialogView::Build(stavo::SceneObject& viewObject) {
  using Layout = DialogViewLayout;
  auto view = viewObject.AddComponent<PrivacySettingsDialogView>();
  view->closeButton = Layout::AddButton(viewObject, "CloseButton", {0.9f, 1.0f});
  view->changeCCPAConsentButton = Layout::AddButton(viewObject, "ChangeCCPAConsentButton", {0.75f, 0.85f});
  view->changeGDPRConsentStatusButton = Layout::AddButton(viewObject, "ChangeGDPRConsentStatusButton", {0.6f, 0.7f});
  view->termsOfServiceButton = Layout::AddButton(viewObject, "TermsOfServiceButton", {0.45f, 0.55f});
  view->privacySettingsButton = Layout::AddButton(viewObject, "PrivacySettingsButton", {0.3f, 0.4f});
  view->deleteMyDataButton = Layout::AddButton(viewObject, "DeleteMyDataButton", {0.15f, 0.25f});
  view->showMyDataButton = Layout::AddButton(viewObject, "ShowMyDataButton", {0.0f, 0.1f});
  view->ReLayout();
  return view;
}

std::array<PrivacySettingsDialogView::RouteButton, 6> PrivacySettingsDialogView::RouteButtons() const {
  return {{{termsOfServiceButton, DialogRouteNames::TOS},
           {privacySettingsButton, DialogRouteNames::PrivacySettings},
           {changeCCPAConsentButton, DialogRouteNames::CCPAConsent},
           {changeGDPRConsentStatusButton, DialogRouteNames::GDPRConsent},
           {deleteMyDataButton, DialogRouteNames::DeletePersonalData},
           {showMyDataButton, DialogRouteNames::ShowPersonalData}}};
}

void PrivacySettingsDialogView::OnEnable() {
  for (const RouteButton& entry : RouteButtons()) {
    if (auto* button = entry.button.Get()) {
      button->AddClickListener([this, route = entry.route] { _onDialogRoute.Raise(route); });
    }
  }
  ViewTexts::RaiseOnClick(closeButton, _onDismiss);
}

void PrivacySettingsDialogView::OnDisable() {
  for (const RouteButton& entry : RouteButtons()) ViewTexts::RemoveClickListeners(entry.button);
  ViewTexts::RemoveClickListeners(closeButton);
}

void PrivacySettingsDialogView::SetFeatures(bool isGDPREnabled, bool isCCPAEnabled) {
  _isGDPREnabled = isGDPREnabled;
  _isCCPAEnabled = isCCPAEnabled;
  ReLayout();
}

// A CCPA button without the GDPR one takes the GDPR button's place.
void PrivacySettingsDialogView::ReLayout() {
  Place(changeCCPAConsentButton, _isCCPAEnabled,
        _isGDPREnabled ? UpperConsentButtonPosition : LowerConsentButtonPosition);
  Place(changeGDPRConsentStatusButton, _isGDPREnabled, LowerConsentButtonPosition);
  if (const auto rect = GetSceneObject().GetComponent<stavo::RectTransform>()) {
    const int shown = (_isCCPAEnabled ? 1 : 0) + (_isGDPREnabled ? 1 : 0);
    rect->SetSizeDelta(
        {rect->sizeDelta().x, HeightWithoutConsentButtons + HeightPerConsentButton * static_cast<float>(shown)});
  }
}

void PrivacySettingsDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  if (DialogRootViewController* root = RootViewController()) logo = root->Logo();
  using Keys = LocalizationKeys;
  ViewTexts::SetCaption(termsOfServiceButton, localization, Keys::PrivacySettings_TermsOfService);
  ViewTexts::SetCaption(privacySettingsButton, localization, Keys::PrivacySettings_PrivacySettings);
  ViewTexts::SetCaption(changeCCPAConsentButton, localization,
                        _isCCPAConsentSelected ? Keys::PrivacySettings_DontSellMyPersonalInformation
                                               : Keys::PrivacySettings_EnableLimitedDataSharing);
  ViewTexts::SetCaption(changeGDPRConsentStatusButton, localization, Keys::PrivacySettings_ChangeConsentStatus);
  ViewTexts::SetCaption(deleteMyDataButton, localization, Keys::PrivacySettings_DeletePersonalData);
  ViewTexts::SetCaption(showMyDataButton, localization, Keys::PrivacySettings_ShowPersonalData);
}

}  // namespace TovelGames::Framework::Services::Compliance
