/*
 * Extends the shared notice screen with one sub-header label, which each localisation fills or
 * hides according to what the notice's text getter answers.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/PolicyChangeDialogView.h"

namespace TovelGames::Framework::Services::Compliance {

stavo::Ref<PolicyChangeDialogView> PolicyChangeDialogView::Build(stavo::SceneObject& viewObject) {
  auto view = BuildNotice<PolicyChangeDialogView>(viewObject);
  view->subHeader = DialogViewLayout::AddLabel(viewObject, "SubHeader", {0.7f, 0.8f});
  return view;
}

void PolicyChangeDialogView::Localize(ILocalization& localization) {
  NoticeDialogViewAbstract::Localize(localization);
  if (auto* label = subHeader.Get()) {
    // Switched back on for a later notice that has a sub-header.
    const std::string text = Text(PolicyChangeDialogLocalizationKeys::Subheader).value_or(std::string());
    // A none answer and an empty text count alike: both switch the label's object off and leave
    // its old text in place.
    label->GetSceneObject().SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
