/*
 * Shows a purchase message and freezes the game clock between the end of its appearance and its
 * disappearance. ShowMessage supplies the text and the hide action, and the OK button only pops
 * the top menu, so the clock and the action are dealt with in OnMenuDidDisappear.
 */
#include "Game/Shell/Store/PurchaseInformationPopup.h"

#include <utility>

#include "Engine/Core/Time.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell::MenuSystem {

void PurchaseInformationPopup::ShowMessage(std::string message, std::function<void()> onHide) {
  // A second call before the popup hides replaces the earlier action, which then never runs.
  _onHideHandler = std::move(onHide);
  if (ITextElement* text = _informationText.Get()) text->SetText(std::move(message));
}

void PurchaseInformationPopup::Present(std::function<void()> onComplete) {
  Popup::Present(std::move(onComplete));
  if (ITextElement* label = _okButtonText.Get()) {
    label->SetText(ServiceProvider::GetLocalization()->GetString(LocalizationKeys::OKAY).value_or(""));
  }
}

void PurchaseInformationPopup::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  stavo::Time::SetTimeScale(1);
}

void PurchaseInformationPopup::OnMenuDidAppear() {
  Popup::OnMenuDidAppear();
  stavo::Time::SetTimeScale(0);
}

void PurchaseInformationPopup::OnMenuDidDisappear() {
  Popup::OnMenuDidDisappear();
  stavo::Time::SetTimeScale(1);
  // The member is emptied before the call, so an action that calls ShowMessage again keeps its new
  // handler.
  if (auto handler = std::exchange(_onHideHandler, {})) handler();
}

void PurchaseInformationPopup::Start() {
  if (stavo::Button* ok = _okButton.Get()) {
    ok->AddClickListener([self = stavo::Ref<PurchaseInformationPopup>(*this)] {
      if (PurchaseInformationPopup* popup = self.Get()) {
        if (IMenuManager* manager = popup->menuManager().Get()) manager->Pop();
      }
    });
  }
}

}  // namespace Plovix::Shell::MenuSystem
