#pragma once
// The main menu's popup that offers a video for the timed reward, or the permanent coin doubler for
// sale.

#include <memory>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell {

class RewardedVideoPopup final : public MenuSystem::Popup {
 public:
  explicit RewardedVideoPopup(MenuSystem::MenuType type = MenuSystem::MenuType::RewardedVideoPopup,
                              bool isOverlay = false)
      : Popup(type, isOverlay) {}

  // Scene data.
  stavo::Ref<ITextElement> Permanent2xInfo;
  stavo::Ref<stavo::Button> Permanent2xButton;
  stavo::Ref<ITextElement> Price;
  stavo::Ref<ITextElement> InfoText;

  void OnMenuWillAppear() override;
  void OnClose() override;
  void OnWatch();
  void OnBuyCoinDoubler();

 private:
  // The coin doubler's price, and its button off once owned.
  void RefreshPurchase();

  // The store answers later; an answer that finds the popup gone only hides the busy indicator.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Plovix::Shell
