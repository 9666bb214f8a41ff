#pragma once
// What the debug menu's single-slot full-screen panels (rewarded, interstitial, prestitial) add to
// the ad panels' base: the four action buttons whose interactivity is the panel's state (a shared
// panel never changes them), the facade subscriptions held only while the panel is active, and the
// common event step (an event counts only while the panel is active in the scene and the sender's
// slot is the panel's).
//
// Opening the panel enables Create only and the impression-data button, then subscribes; closing it
// unsubscribes and, while Commons::DestroyOnExitEnabled is set, runs Dispose. The panels hold no
// reference to an ad, so a destroy through the facade releases it before the facade call returns.
// The scene owns the controls and gives them at construction; it binds the buttons to the handlers.
// Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/AdPanelBase.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/PanelTexts.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {

struct SingleSlotPanelControls {
  stavo::Ref<stavo::TextLabel> slotNameLabel;
  stavo::Ref<stavo::Button> createButton;
  stavo::Ref<stavo::Button> precacheButton;
  stavo::Ref<stavo::Button> showButton;
  stavo::Ref<stavo::Button> disposeButton;
  stavo::Ref<stavo::Button> impressionDataButton;
};

class SingleSlotAdPanel : public AdPanelBase {
 public:
  // The surface of the panel's shows.
  std::string GetSurfaceName() const { return ShowButtonSurfaceName(SlotName()); }

  // Does nothing.
  void Hide() override {}

  // Does nothing on a shared panel.
  void SetButtonInteractable(bool create, bool precache, bool show, bool dispose) const;

 protected:
  SingleSlotAdPanel(SingleSlotPanelControls controls, std::string_view panelName, bool isShared)
      : AdPanelBase(panelName, controls.slotNameLabel), controls_(std::move(controls)), isShared_(isShared) {}

  void OnEnable() override;
  void OnDisable() override;

  // The panel's own part of opening, before it subscribes.
  virtual void OnOpening() {}
  // Subscribes the panel's handlers to the facade's events of its kind.
  virtual void Subscribe(QADEManager& facade) = 0;

  bool IsShared() const { return isShared_; }
  // The editor guard every action passes first: true (after a toast) only inside an editor, which this
  // build never is.
  static bool StoppedByEditor();
  // The common event step: for this panel, logs "<panel>: <event name> <message>" and shows the message.
  void HandleEvent(const std::optional<std::string>& senderSlot, std::string_view eventName, const std::string& message,
                   Commons::DebugUIType kind) const;
  // The sender's slot; none for no sender.
  template <class Ad>
  static std::optional<std::string> SlotOf(const Ad* sender) {
    return sender != nullptr ? sender->SlotName() : std::nullopt;
  }

 private:
  SingleSlotPanelControls controls_;
  bool isShared_;
};

}  // namespace Qalvi::QADE::DebugMenu
