#pragma once
// What the debug menu's ad panels share: the slot they exercise (shown in the slot-name label, and
// the ad made at once when autoCreate is set), the filter their facade event handlers apply, the one
// way they report an event (an info line "<panel>: <event> <message>" and the message in a toast or
// the dialog), and the subscriptions they hold on the facade while enabled. A panel is a scene
// component; the scene owns its controls and gives them at construction. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/EventSubscriptions.h"
#include "Sdk/Ads/DebugMenu/IQADEAdPanel.h"

namespace Qalvi::QADE::DebugMenu {

class AdPanelBase : public stavo::Component, public IQADEAdPanel {
 public:
  const std::string& SlotName() const override { return slotName_; }
  void SetSlotName(std::string slotName) override;

  // True unless the scene clears it: setting the slot name creates the slot's ad.
  bool AutoCreate() const { return autoCreate_; }
  void SetAutoCreate(bool autoCreate) { autoCreate_ = autoCreate; }

 protected:
  // `panelName` opens the panel's event lines ("QADEUIBannerManager").
  AdPanelBase(std::string_view panelName, stavo::Ref<stavo::TextLabel> slotNameLabel)
      : panelName_(panelName), slotNameLabel_(std::move(slotNameLabel)) {}

  // Runs after the slot name is stored and shown, before the ad is created.
  virtual void OnSlotNameSet() {}

  // An event for this panel: its object is active in the scene and the event's slot is this panel's
  // (a panel without a slot hears none).
  bool Hears(const std::optional<std::string>& eventSlot) const;
  // The info line "<panel>: <event> <message>", then the message shown as asked.
  void Report(std::string_view eventName, const std::string& message, Commons::DebugUIType shownAs) const;
  std::string_view PanelName() const { return panelName_; }

  EventSubscriptions facadeSubscriptions_;

 private:
  std::string_view panelName_;
  stavo::Ref<stavo::TextLabel> slotNameLabel_;
  std::string slotName_;
  bool autoCreate_ = true;
};

}  // namespace Qalvi::QADE::DebugMenu
