#pragma once
// The starter-pack offer popup: it fetches the store's products when they are not there yet, shows
// the pack's price with its crossed-out undiscounted price, and reports its opening and closing.

#include <memory>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/Popup.h"
#include "Game/Shell/Store/StarterPackPopUpModel.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"

namespace Plovix::Shell {

class StarterPackPopUpController final : public MenuSystem::Popup {
 public:
  explicit StarterPackPopUpController(MenuSystem::MenuType type = MenuSystem::MenuType::StarterPack,
                                      bool isOverlay = false)
      : Popup(type, isOverlay) {}

  // Scene data.
  stavo::Ref<StarterPackPopUpModel> starterPackModel;
  stavo::Ref<StarterPackagePurchase> starterPackagePurchase;
  // The "type" of the opening's "starter_pack" event.
  std::string popUpActivationTypeForTrack;

  void OnMenuWillAppear() override;
  void OnMenuDidAppear() override;
  void OnMenuWillDisappear() override;
  void OnMenuDidDisappear() override;

  virtual void InitializeModelPopUp();
  virtual StarterLocalizedTexts CreateLocalizedStruct(const std::string& priceText, const std::string& currencyText);
  virtual void TrackPanelOpened();
  virtual void TrackPanelClosed();

  // The popup is the top of its stack.
  bool IsActiveMenu() const;

 protected:
  void OnEnable() override;

 private:
  // The store answers later; an answer that finds the popup gone only hides the busy indicator.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Plovix::Shell
