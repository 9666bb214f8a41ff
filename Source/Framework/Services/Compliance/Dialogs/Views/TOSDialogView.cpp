/*
 * Shows the legal notice, whose body depends on whether the legal texts were amended since the
 * client accepted them. Awake takes the logo from the root controller, Localize puts it and the
 * texts on the elements that Build made, and the accept button raises the dismiss event.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

stavo::Ref<TOSDialogView> TOSDialogView::Build(stavo::SceneObject& viewObject) {
  using Layout = DialogViewLayout;
  // The view comes before its elements because they are stored in it and the logo image is given
  // the view's own logo.
  auto view = viewObject.AddComponent<TOSDialogView>();
  view->logoImage = Layout::AddImage(viewObject, "Logo", {0.84f, 1}, view->logo);
  view->noticeTitle = Layout::AddLabel(viewObject, "NoticeTitle", {0.72f, 0.82f});
  Layout::StyleAsTitle(*view->noticeTitle);
  view->noticeBody = Layout::AddLabel(viewObject, "NoticeBody", {0.2f, 0.7f}, true);
  // Its click listener is added once, here, and holds a plain pointer to the view, so the button
  // must not outlive the view.
  view->acceptButton = Layout::AddButton(viewObject, "AcceptButton", {0, 0.1f});
  // A button inside the view takes clicks only while the view is shown.
  view->acceptButton->AddClickListener([raw = view.Get()] { raw->_onDismiss.Raise(); });
  return view;
}

void TOSDialogView::Awake() {
  if (const auto root = GetSceneObject().GetComponentInParent<DialogRootViewController>(true)) logo = root->Logo();
}

void TOSDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  if (auto* image = logoImage.Get()) image->SetSprite(logo);
  using Keys = LocalizationKeys;
  if (auto* title = noticeTitle.Get()) title->SetText(localization.GetDefault(Keys::Notice_Title));
  if (auto* body = noticeBody.Get()) {
    const std::string newPlayers = localization.GetDefault(Keys::Notice_BodyForNewPlayers);
    // An amended text puts the update paragraph first, then one space, then the paragraph for new
    // players; otherwise the latter stands alone.
    body->SetText(_isLegalAmendedSinceClientAccepts
                      ? localization.GetDefault(Keys::Notice_BodyForLegalUpdate) + " " + newPlayers
                      : newPlayers);
  }
  if (auto* button = acceptButton.Get()) {
    // The caption is a child of the button and is looked up anew each time; a button without one
    // is left as it is.
    if (auto caption = DialogViewLayout::ChildText(button->GetSceneObject())) {
      caption->SetText(localization.GetDefault(Keys::Notice_Accept));
    }
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
