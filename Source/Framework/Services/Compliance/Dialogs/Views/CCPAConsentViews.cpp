/*
 * Builds and runs both consent screens from one base class, with the subclasses supplying the
 * button names and the text keys. Build adds the component and calls BuildElements, which chooses
 * the layout by whether TextsFor gives a leave caption. While the view is enabled, clicks on the
 * two buttons become the toggle and dismiss events; the view does not change the consent itself.
 * SetConsentSelected stores the state, and Localize turns it into the texts shown.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/CCPAConsentViews.h"

#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Layout = DialogViewLayout;
using Keys = LocalizationKeys;

// Short texts: the panel is shorter than the screen's.
constexpr float kViewHeight = 1150;

}  // namespace

// The leave button without a caption of its own is the close control in the top right corner; with one
// it is a secondary button under the main one.
void CCPAConsentViewBase::BuildElements(stavo::SceneObject& viewObject, std::string_view toggleName,
                                        std::string_view leaveName) {
  Layout::SetViewHeight(viewObject, kViewHeight);
  ccpaConsentTitle = Layout::AddTitle(viewObject, "CcpaConsentTitle", {0.81f, 0.92f});
  // The body grows down from the top of its band.
  stavo::SceneObject& bodyArea = Layout::AddElement(viewObject, "CcpaConsentBodyArea", {0.28f, 0.79f});
  ccpaConsentBody = Layout::AddLabel(bodyArea, "CcpaConsentBody", {0, 1}, true);
  Layout::FitHeightFromTop(*ccpaConsentBody);
  // The layout is fixed here once, so a subclass must give a leave caption for both states or for
  // neither. The call reaches the subclass because Build runs BuildElements on a finished object,
  // not from the base constructor.
  if (TextsFor(_isConsentSelected).leaveCaption) {
    // With two stacked buttons the main one moves up to 0.13 to 0.24, leaving 0 to 0.11 for the
    // leave button; without a caption the main button takes that lower band itself.
    _toggleButton = Layout::AddButton(viewObject, std::string(toggleName), {0.13f, 0.24f});
    _leaveButton = Layout::AddButton(viewObject, std::string(leaveName), {0, 0.11f}, false);
  } else {
    _toggleButton = Layout::AddButton(viewObject, std::string(toggleName), {0, 0.11f});
    _leaveButton = Layout::AddCloseButton(viewObject, std::string(leaveName));
  }
}

void CCPAConsentViewBase::OnEnable() {
  // Listeners are added on enabling and removed in OnDisable. Without that pairing, a view shown a
  // second time would raise its event twice for one click.
  if (auto* button = _toggleButton.Get()) button->AddClickListener([this] { _onToggleConsent.Raise(); });
  if (auto* button = _leaveButton.Get()) button->AddClickListener([this] { _onDismiss.Raise(); });
}

void CCPAConsentViewBase::OnDisable() {
  // Removes listeners added from elsewhere as well, so other code cannot count on its own click
  // listener surviving a hide.
  if (auto* button = _toggleButton.Get()) button->RemoveAllClickListeners();
  if (auto* button = _leaveButton.Get()) button->RemoveAllClickListeners();
}

void CCPAConsentViewBase::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  // Read anew on each call, which is how a changed consent state reaches the screen.
  const Texts texts = TextsFor(_isConsentSelected);
  if (auto* title = ccpaConsentTitle.Get()) title->SetText(localization.GetDefault(texts.title));
  if (auto* body = ccpaConsentBody.Get()) body->SetText(localization.GetDefault(texts.body));
  ViewTexts::SetCaption(_toggleButton, localization, texts.toggleCaption);
  if (texts.leaveCaption) ViewTexts::SetCaption(_leaveButton, localization, *texts.leaveCaption);
}

stavo::Ref<CCPAConsentDialogView> CCPAConsentDialogView::Build(stavo::SceneObject& viewObject) {
  auto view = viewObject.AddComponent<CCPAConsentDialogView>();
  view->BuildElements(viewObject, "OkButton", "CloseButton");
  return view;
}

CCPAConsentViewBase::Texts CCPAConsentDialogView::TextsFor(bool selected) const {
  // The caption names the change on offer, not the present state: while sharing is on, the button
  // offers to turn relevant ads off.
  if (selected) {
    return {Keys::CCPA_DontSellMyPersonalInformation_Title, Keys::CCPA_DontSellMyPersonalInformation_Body,
            Keys::CCPA_TurnOffRelevantAds, std::nullopt};
  }
  return {Keys::CCPA_EnableLimitedDataSharing_Title, Keys::CCPA_EnableLimitedDataSharing_Body,
          Keys::CCPA_TurnOnRelevantAds, std::nullopt};
}

stavo::Ref<CCPAConsentConfirmationDialogView> CCPAConsentConfirmationDialogView::Build(stavo::SceneObject& viewObject) {
  auto view = viewObject.AddComponent<CCPAConsentConfirmationDialogView>();
  view->BuildElements(viewObject, "ConfirmButton", "CancelButton");
  return view;
}

CCPAConsentViewBase::Texts CCPAConsentConfirmationDialogView::TextsFor(bool selected) const {
  // The state changes title and body; the confirm and back captions are the same in both. The back
  // key is also what makes BuildElements choose the two stacked buttons.
  if (selected) {
    return {Keys::CCPA_DontSellMyPersonalInformationConfirmation_Title,
            Keys::CCPA_DontSellMyPersonalInformationConfirmation_Body, Keys::CCPA_Confirm, Keys::CCPA_Back};
  }
  return {Keys::CCPA_EnableLimitedDataSharingConfirmation_Title, Keys::CCPA_EnableLimitedDataSharingConfirmation_Body,
          Keys::CCPA_Confirm, Keys::CCPA_Back};
}

}  // namespace TovelGames::Framework::Services::Compliance
