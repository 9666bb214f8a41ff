/*
 * Builds a column of buttons that each raise a route, and refits the column and the view's height
 * as the consent buttons come and go. Build creates the elements and ends with a first layout;
 * SetFeatures stores its two flags and runs the same layout again. One table pairs the buttons
 * with their routes and serves both the adding and the removing of click listeners. Localize sets
 * the logo and the captions but leaves positions and height alone.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/PrivacySettingsDialogView.h"

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// Anchored positions from the view's centre: the two consent buttons at the top of the column of route
// buttons, the others below them a step apart. The column keeps the view's right side free for the
// close control.
constexpr stavo::Vector2 UpperConsentButtonPosition{-69.5f, 328.0f};
constexpr stavo::Vector2 LowerConsentButtonPosition{-69.5f, 220.0f};
constexpr float RouteButtonStep = 108.0f;
constexpr stavo::Vector2 RouteButtonSize{701.0f, 100.0f};
constexpr float HeightWithoutConsentButtons = 560.0f;
constexpr float HeightPerConsentButton = 100.0f;
// The logo sits in the bottom right corner, under the close control.
constexpr float LogoSize = 120.0f;

// The step counts downwards from the lower consent position, 108 units at a time. Step -1 gives
// 220 + 108 = 328, the upper consent position; step 0 gives 220; step 4, the last one used, gives
// 220 - 432 = -212.
stavo::Ref<stavo::Button> AddRouteButton(stavo::SceneObject& viewObject, std::string name, int step) {
  stavo::SceneObject& element = DialogViewLayout::AddElement(viewObject, std::move(name), {0.5f, 0.5f});
  auto rect = element.GetComponent<stavo::RectTransform>();
  // Both anchors meet at the centre, so the size delta is the button's whole size and the anchored
  // position is an offset from the view's centre.
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta(RouteButtonSize);
  rect->SetAnchoredPosition(
      {LowerConsentButtonPosition.x, LowerConsentButtonPosition.y - RouteButtonStep * static_cast<float>(step)});
  return DialogViewLayout::MakeButton(element, false);
}

// Switches a button's object on or off and moves it. The position is set for a hidden button too,
// and a button that is gone is skipped.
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
  Layout::SetViewHeight(viewObject, HeightWithoutConsentButtons);
  view->closeButton = Layout::AddCloseButton(viewObject, "CloseButton");
  view->changeCCPAConsentButton = AddRouteButton(viewObject, "ChangeCCPAConsentButton", -1);
  view->changeGDPRConsentStatusButton = AddRouteButton(viewObject, "ChangeGDPRConsentStatusButton", 0);
  view->termsOfServiceButton = AddRouteButton(viewObject, "TermsOfServiceButton", 1);
  view->privacySettingsButton = AddRouteButton(viewObject, "PrivacySettingsButton", 2);
  view->deleteMyDataButton = AddRouteButton(viewObject, "DeleteMyDataButton", 3);
  view->showMyDataButton = AddRouteButton(viewObject, "ShowMyDataButton", 4);
  stavo::SceneObject& logo = Layout::AddElement(viewObject, "Logo", {0, 0});
  auto logoRect = logo.GetComponent<stavo::RectTransform>();
  logoRect->SetAnchorMin({1, 0});
  logoRect->SetAnchorMax({1, 0});
  logoRect->SetPivot({1, 0});
  logoRect->SetSizeDelta({LogoSize, LogoSize});
  view->logoImage = logo.AddComponent<stavo::Image>();
  view->logoImage->SetPreserveAspect(true);
  // The logo is only decoration: as a raycast target it could take taps meant for something else.
  view->logoImage->SetRaycastTarget(false);
  // Has to come after the buttons are assigned, since Place skips empty references. Both flags are
  // still false here, so the two consent buttons start hidden and the height is 560.
  view->ReLayout();
  return view;
}

// A new route button has to be listed here, and the array size raised, or it gets no click
// listener. The order is free: it differs from the order on the screen and positions do not depend
// on it.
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
      // The route is copied into the listener because the table is a temporary that is gone once
      // the loop ends, long before a click arrives.
      button->AddClickListener([this, route = entry.route] { _onDialogRoute.Raise(route); });
    }
  }
  ViewTexts::RaiseOnClick(closeButton, _onDismiss);
}

// Undoes OnEnable for the same buttons. Listeners left in place would add up each time the view is
// switched on again, and one click would then raise its route more than once.
void PrivacySettingsDialogView::OnDisable() {
  for (const RouteButton& entry : RouteButtons()) ViewTexts::RemoveClickListeners(entry.button);
  ViewTexts::RemoveClickListeners(closeButton);
}

// Works at once and needs no Localize, as both consent buttons get their captions there whether
// they are shown or not.
void PrivacySettingsDialogView::SetFeatures(bool isGDPREnabled, bool isCCPAEnabled) {
  _isGDPREnabled = isGDPREnabled;
  _isCCPAEnabled = isCCPAEnabled;
  ReLayout();
}

// A CCPA button without the GDPR one takes the GDPR button's place.
void PrivacySettingsDialogView::ReLayout() {
  // With both regimes on, CCPA sits at 328 and GDPR at 220. With CCPA alone it moves down to 220,
  // where the GDPR button also lies but is hidden, so two visible buttons never share a place.
  Place(changeCCPAConsentButton, _isCCPAEnabled,
        _isGDPREnabled ? UpperConsentButtonPosition : LowerConsentButtonPosition);
  Place(changeGDPRConsentStatusButton, _isGDPREnabled, LowerConsentButtonPosition);
  if (const auto rect = GetSceneObject().GetComponent<stavo::RectTransform>()) {
    const int shown = (_isCCPAEnabled ? 1 : 0) + (_isGDPREnabled ? 1 : 0);
    // Keeps the width and works the height out from the constants, not from the present height, so
    // repeated calls do not add up. No consent button gives 560, one gives 660, both give 760.
    rect->SetSizeDelta(
        {rect->sizeDelta().x, HeightWithoutConsentButtons + HeightPerConsentButton * static_cast<float>(shown)});
  }
}

void PrivacySettingsDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  // Without a root controller the view keeps the logo it already had.
  if (DialogRootViewController* root = RootViewController()) logo = root->Logo();
  if (auto* image = logoImage.Get()) image->SetSprite(logo);
  using Keys = LocalizationKeys;
  ViewTexts::SetCaption(termsOfServiceButton, localization, Keys::PrivacySettings_TermsOfService);
  ViewTexts::SetCaption(privacySettingsButton, localization, Keys::PrivacySettings_PrivacySettings);
  // The flag is read only here, so a caller that changes the selection has to localise the view
  // again for the caption to follow.
  ViewTexts::SetCaption(changeCCPAConsentButton, localization,
                        _isCCPAConsentSelected ? Keys::PrivacySettings_DontSellMyPersonalInformation
                                               : Keys::PrivacySettings_EnableLimitedDataSharing);
  ViewTexts::SetCaption(changeGDPRConsentStatusButton, localization, Keys::PrivacySettings_ChangeConsentStatus);
  ViewTexts::SetCaption(deleteMyDataButton, localization, Keys::PrivacySettings_DeletePersonalData);
  ViewTexts::SetCaption(showMyDataButton, localization, Keys::PrivacySettings_ShowPersonalData);
}

}  // namespace TovelGames::Framework::Services::Compliance
