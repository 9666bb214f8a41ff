#pragma once
// The debug menu's interstitial panel: drives one interstitial slot of the facade through create,
// precache, show and dispose, reports the slot's events in toasts or dialogs and shows the branded
// HUD picture a loaded ad names. Every show goes to the surface "<slot>_SHOW_BUTTON"; every create
// first gives the native SDK the placeholder app load id.
//
// A shared panel (the DAP full-screen flow's copy) never changes its buttons, and destroys its slot's
// ad whenever any interstitial is dismissed. Failure and skip events of any slot leave the buttons at
// Dispose only. Main thread; the scene owns the controls and binds the buttons to the handlers.

#include <cstdint>

#include "Sdk/Ads/DebugMenu/BrandedHud.h"
#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUIInterstitialManager final : public SingleSlotAdPanel, public IQADESharedAdPanel {
 public:
  static constexpr std::int64_t PlaceholderAppLoadId = 123456789;

  QADEUIInterstitialManager(SingleSlotPanelControls controls, BrandedHudControls hud, bool isShared)
      : SingleSlotAdPanel(std::move(controls), "QADEUIInterstitialManager", isShared), hud_(std::move(hud)) {}

  void Create() override;
  void Precache() override;
  void Show() override;
  // Always turns the HUD off; buttons go back to Create only when an ad was destroyed.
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
  void HandleAdLoaded(const InterstitialAd* sender, const AdEventArgs& e);

  BrandedHud hud_;
};

}  // namespace Qalvi::QADE::DebugMenu
