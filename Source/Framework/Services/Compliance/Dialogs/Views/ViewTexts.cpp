/*
 * Resolves each reference at the moment of use, so an element that is gone by then is passed over
 * like one never bound.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"

namespace TovelGames::Framework::Services::Compliance {

void ViewTexts::SetText(const stavo::Ref<stavo::TextLabel>& label, ILocalization& localization, std::string_view key) {
  if (auto* alive = label.Get()) alive->SetText(localization.GetDefault(key));
}

void ViewTexts::SetCaption(const stavo::Ref<stavo::Button>& button, ILocalization& localization, std::string_view key) {
  if (auto* alive = button.Get()) {
    if (auto caption = DialogViewLayout::ChildText(alive->GetSceneObject()))
      caption->SetText(localization.GetDefault(key));
  }
}

void ViewTexts::RaiseOnClick(const stavo::Ref<stavo::Button>& button, sys::Event<>& event) {
  // The listener keeps a reference to the event, not a copy. Listeners add up: two calls with no
  // removal between them raise the event twice for one click.
  if (auto* alive = button.Get()) alive->AddClickListener([&event] { event.Raise(); });
}

void ViewTexts::RemoveClickListeners(const stavo::Ref<stavo::Button>& button) {
  // Takes off every click listener of the button, not just those added by RaiseOnClick.
  if (auto* alive = button.Get()) alive->RemoveAllClickListeners();
}

}  // namespace TovelGames::Framework::Services::Compliance
