#pragma once
// The debug menu's rewarded panel: drives one rewarded slot of the facade through create, precache,
// show and dispose, reports the slot's events in toasts or dialogs, shows the branded HUD picture a
// loaded ad names and the reward its credit validation gives. Every show goes to the surface
// "<slot>_SHOW_BUTTON", and only credits for that slot and surface reach the reward label.
//
// A shared panel (the DAP full-screen flow's copy) never changes its buttons, and destroys its slot's
// ad whenever any rewarded ad is dismissed. Failure events of any slot leave the buttons at Dispose
// only. The HUD picture routines run on this panel while it is active. Main thread; the scene owns
// the controls and binds the buttons to the handlers.

#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/BrandedHud.h"
#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUIRewardedManager final : public SingleSlotAdPanel, public IQADESharedAdPanel {
 public:
  QADEUIRewardedManager(SingleSlotPanelControls controls, BrandedHudControls hud,
                        stavo::Ref<stavo::TextLabel> rewardLabel, bool isShared)
      : SingleSlotAdPanel(std::move(controls), "QADEUIRewardedManager", isShared),
        hud_(std::move(hud)),
        rewardLabel_(std::move(rewardLabel)) {}

  // The last validated reward, long and short; empty after Dispose.
  const std::string& CurrentReward() const { return currentReward_; }
  const std::string& CurrentRewardLabel() const { return currentRewardLabel_; }

  // Create disposes the slot's ad first when there is one.
  void Create() override;
  void Precache() override;
  // Accept, surface click and show, in that order.
  void Show() override;
  // Always clears the reward and the HUD; buttons go back to Create only when an ad was destroyed.
  void Dispose() override;
  void DismissBrandedHUD() const { hud_.SetBrandedInteractable(false, false, false, false); }

  // The shared panel's actions: no check that the ad exists, no button change.
  void CreateForShared() override;
  void PrecacheForShared() override;
  void ShowForShared() override;
  void HideForShared() override {}
  void DisposeForShared() override { Dispose(); }

  void SetBrandedInteractable(bool hud, bool dismiss, bool showTitle, bool showSubtext) const {
    hud_.SetBrandedInteractable(hud, dismiss, showTitle, showSubtext);
  }

 protected:
  void OnOpening() override { hud_.ResetForOpening(); }
  void Subscribe(QADEManager& facade) override;

 private:
  void ShowToSurface(QADEManager& facade) const;
  void HandleAdLoaded(const RewardedAd* sender, const RewardedAdEventArgs& e);
  void HandleAdDismissed(const RewardedAd* sender, const RewardedAdEventArgs& e);
  void HandleCreditValidationSuccess(const CreditSuccessEventArgs& args);
  void HandleCreditValidationFailure(const CreditFailureEventArgs& args);
  bool IsForThisSurface(const CreditEventArgs& args) const;
  void ShowReward(const std::string& text) const;

  BrandedHud hud_;
  stavo::Ref<stavo::TextLabel> rewardLabel_;
  std::string currentReward_;
  std::string currentRewardLabel_;
};

}  // namespace Qalvi::QADE::DebugMenu
