/*
 * Ties a panel's buttons and facade subscriptions to its being enabled, while derived panels
 * supply the opening step, the subscriptions and the disposal.
 */
#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"

#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"

namespace Qalvi::QADE::DebugMenu {

void SingleSlotAdPanel::SetButtonInteractable(bool create, bool precache, bool show, bool dispose) const {
  if (isShared_) return;
  SetInteractable(controls_.createButton, create);
  SetInteractable(controls_.precacheButton, precache);
  SetInteractable(controls_.showButton, show);
  SetInteractable(controls_.disposeButton, dispose);
}

// The reset comes before subscribing, so it can't overwrite a button state set by an event
// handler. Without a facade the panel opens but hears nothing.
void SingleSlotAdPanel::OnEnable() {
  SetButtonInteractable(true, false, false, false);
  SetInteractable(controls_.impressionDataButton, true);
  OnOpening();
  if (auto facade = QADEManager::Instance()) Subscribe(*facade);
}

// Unsubscribes first, so events raised by the disposal no longer reach this panel.
void SingleSlotAdPanel::OnDisable() {
  facadeSubscriptions_.RemoveAll();
  if (Commons::DestroyOnExitEnabled) Dispose();
}

bool SingleSlotAdPanel::StoppedByEditor() {
  auto toasts = UIToastManager::Instance();
  return toasts && toasts->ShowToastIfEditor(std::string(Commons::SDK_EDITOR_TEXT), 3.0f);
}

void SingleSlotAdPanel::HandleEvent(const std::optional<std::string>& senderSlot, std::string_view eventName,
                                    const std::string& message, Commons::DebugUIType kind) const {
  if (Hears(senderSlot)) Report(eventName, message, kind);
}

}  // namespace Qalvi::QADE::DebugMenu
