#pragma once
// The debug menu's multi-slot rewarded panel: several rewarded slots side by side, one row each,
// named by one comma-separated text (row i drives the i-th name). Each row has its own buttons and HUD
// picture; every show goes to the surface "<whole text>_SHOW_BUTTON". While active it shows every
// rewarded event in a 3 s toast, moves the buttons of the row whose slot the event names, and shows
// every credit of any slot and surface on the reward label.
//
// Rows past the names drive no slot, and row positions outside the rows do nothing. Closing the panel
// only unsubscribes: its ads live on. The scene owns the controls, gives them at construction and
// binds each row's buttons to the row handlers with the row's position. Main thread.

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/EventSubscriptions.h"
#include "Sdk/Ads/DebugMenu/IQADEAdPanel.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {

// One row: the label that holds its slot name, its buttons and its HUD picture.
struct AdSlotUI {
  stavo::Ref<stavo::TextLabel> adSlotLabel;
  stavo::Ref<stavo::Button> createButton;
  stavo::Ref<stavo::Button> precacheButton;
  stavo::Ref<stavo::Button> showButton;
  stavo::Ref<stavo::Button> disposeButton;
  stavo::Ref<stavo::Button> dismissHudButton;
  stavo::Ref<stavo::Image> brandedHud;
};

class QADEUIRewardedMultipleAdSlotManager final : public stavo::Component, public IQADEAdPanel {
 public:
  QADEUIRewardedMultipleAdSlotManager(stavo::Ref<stavo::TextLabel> rewardLabel, std::vector<AdSlotUI> adSlots)
      : rewardLabel_(std::move(rewardLabel)), adSlots_(std::move(adSlots)) {}

  const std::string& SlotName() const override { return slotName_; }
  // Stores the text and labels row i with its i-th comma-separated name (rows past them with none);
  // creates nothing.
  void SetSlotName(std::string slotName) override;
  const std::vector<std::string>& SlotNames() const { return slotNames_; }

  // The panel-wide actions do nothing: the rows act.
  void Create() override {}
  void Precache() override {}
  void Show() override {}
  void Hide() override {}
  void Dispose() override {}
  void DismissBrandedHUD() {}

  // The row handlers, by the row's position.
  // Destroys the row's slot's ad, whether there is one or not, then creates it.
  void CreateRewardAd(int index);
  // Creates the ad only when it is missing, then precaches it.
  void PrecacheRewardAd(int index);
  void ShowRewardedAd(int index);
  void DisposeRewardedAd(int index);

  const std::string& CurrentReward() const { return currentReward_; }
  const std::string& CurrentRewardLabel() const { return currentRewardLabel_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The row at that position with a slot name, or none.
  const AdSlotUI* RowAt(int index) const;
  // The first row that drives this slot, or none.
  const AdSlotUI* RowOf(const std::optional<std::string>& slot) const;
  static std::string SlotOf(const AdSlotUI& row);
  void HandleEvent(std::string_view eventName, const std::string& message) const;
  void HandleAdLoaded(const RewardedAd* sender);
  void HandleCreditValidationSuccess(const CreditSuccessEventArgs& args);
  void HandleCreditValidationFailure(const CreditFailureEventArgs& args);
  void ShowReward(const std::string& text) const;

  stavo::Ref<stavo::TextLabel> rewardLabel_;
  std::vector<AdSlotUI> adSlots_;
  std::string slotName_;
  std::vector<std::string> slotNames_;
  std::string currentReward_;
  std::string currentRewardLabel_;
  EventSubscriptions facadeSubscriptions_;
};

}  // namespace Qalvi::QADE::DebugMenu
