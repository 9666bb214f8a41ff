#pragma once
// The debug menu's prestitial panel: drives one prestitial slot of the facade through create,
// precache, show and dispose and reports the slot's events, each in a 3 s toast. Its buttons change
// only by its own actions; it has no branded HUD and no shared form. Main thread; the scene owns the
// controls and binds the buttons to the handlers.

#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUIPrestitialManager final : public SingleSlotAdPanel {
 public:
  explicit QADEUIPrestitialManager(SingleSlotPanelControls controls)
      : SingleSlotAdPanel(std::move(controls), "QADEUIPrestitialManager", /*isShared=*/false) {}

  void Create() override;
  void Precache() override;
  void Show() override;
  void Dispose() override;

 protected:
  void Subscribe(QADEManager& facade) override;
};

}  // namespace Qalvi::QADE::DebugMenu
