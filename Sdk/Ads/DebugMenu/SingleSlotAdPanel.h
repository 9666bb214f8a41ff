#pragma once
// What the debug menu's single-slot full-screen panels (rewarded, interstitial, prestitial) share:
// the slot they drive, the four action buttons whose interactivity is the panel's state, the
// facade subscriptions held only while the panel is active, and the common event step (the event
// counts only while the panel is active in the scene and the sender's slot is the panel's; it is
// logged under the panel's name and shown as a toast or a dialog).
//
// Opening the panel enables Create only and the impression-data button, then subscribes; closing it
// unsubscribes and, while Commons::DestroyOnExitEnabled is set, runs Dispose. The panels hold no
// reference to an ad, so a destroy through the facade releases it before the facade call returns.
// The scene owns the controls and gives them at construction; it binds the buttons to the handlers.
// Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/FacadeSubscriptions.h"
#include "Sdk/Ads/Engine/LoadedAdDetails.h"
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

class SingleSlotAdPanel : public stavo::Component {
 public:
  // Setting the slot name also runs Create while set (the default).
  bool AutoCreate() const { return autoCreate_; }
  void SetAutoCreate(bool autoCreate) { autoCreate_ = autoCreate; }

  // The surface name of the shows of a slot's panel: the slot name followed by "_SHOW_BUTTON".
  static std::string SurfaceNameFor(std::string_view slotName) { return std::string(slotName) + "_SHOW_BUTTON"; }

  const std::string& SlotName() const { return slotName_; }
  std::string GetSurfaceName() const { return SurfaceNameFor(slotName_); }
  // Stores and shows the name, then runs Create when AutoCreate is set.
  void SetSlotName(std::string slotName);

  // The button handlers.
  virtual void Create() = 0;
  virtual void Precache() = 0;
  virtual void Show() = 0;
  void Hide() {}
  virtual void Dispose() = 0;

  // Does nothing on a shared panel.
  void SetButtonInteractable(bool create, bool precache, bool show, bool dispose) const;

 protected:
  SingleSlotAdPanel(SingleSlotPanelControls controls, std::string_view logTag, bool isShared)
      : controls_(std::move(controls)), logTag_(logTag), isShared_(isShared) {}

  void OnEnable() override;
  void OnDisable() override;

  // The panel's own part of opening, before it subscribes.
  virtual void OnOpening() {}
  virtual void Subscribe(FacadeSubscriptions& subscriptions, const stavo::Ref<QADEManager>& facade) = 0;

  bool IsShared() const { return isShared_; }
  // The editor guard every action passes first: true (after a toast) only inside an editor, which this
  // build never is.
  static bool StoppedByEditor();
  // Active in the scene, a slot name set and equal to the sender's.
  bool IsForThisPanel(const std::optional<std::string>& senderSlot) const;
  // The common event step: for this panel, logs "<panel>: <event name> <message>" and shows the message.
  void HandleEvent(const std::optional<std::string>& senderSlot, std::string_view eventName,
                   const std::string& message, Commons::DebugUIType kind) const;
  // "Ad Loaded.  loadedAdDetails " and the details' text form, or "NULL" without details.
  static std::string LoadedAdMessage(const std::optional<LoadedAdDetails>& details);
  // An event's text as a message shows it: the empty text for none.
  static std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }
  // The sender's slot; none for no sender.
  template <class Ad>
  static std::optional<std::string> SlotOf(const Ad* sender) {
    return sender != nullptr ? sender->SlotName() : std::nullopt;
  }

 private:
  SingleSlotPanelControls controls_;
  std::string_view logTag_;
  bool isShared_;
  bool autoCreate_ = true;
  std::string slotName_;
  FacadeSubscriptions subscriptions_;
};

}  // namespace Qalvi::QADE::DebugMenu
