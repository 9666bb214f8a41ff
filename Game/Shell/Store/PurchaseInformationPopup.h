#pragma once
// The popup that tells the player about a purchase that did not finish in front of them. The game
// time stands still while it is up; its hide action runs once, whatever closed it.

#include <functional>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell::MenuSystem {

class PurchaseInformationPopup final : public Popup {
 public:
  PurchaseInformationPopup() : Popup(MenuType::PurchaseInformation) {}

  // Scene data.
  stavo::Ref<ITextElement> _informationText;
  stavo::Ref<stavo::Button> _okButton;
  stavo::Ref<ITextElement> _okButtonText;

  void ShowMessage(std::string message, std::function<void()> onHide);

  void Present(std::function<void()> onComplete) override;
  void OnMenuWillAppear() override;
  void OnMenuDidAppear() override;
  void OnMenuDidDisappear() override;

 protected:
  void Start() override;

 private:
  std::function<void()> _onHideHandler;
};

}  // namespace Plovix::Shell::MenuSystem
