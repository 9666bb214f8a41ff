#include "Sdk/Ads/DebugMenu/SingleSlotAdPanel.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

void SetInteractable(const stavo::Ref<stavo::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

void SingleSlotAdPanel::SetSlotName(std::string slotName) {
  slotName_ = std::move(slotName);
  if (controls_.slotNameLabel) controls_.slotNameLabel->SetText(slotName_);
  if (autoCreate_) Create();
}

void SingleSlotAdPanel::SetButtonInteractable(bool create, bool precache, bool show, bool dispose) const {
  if (isShared_) return;
  SetInteractable(controls_.createButton, create);
  SetInteractable(controls_.precacheButton, precache);
  SetInteractable(controls_.showButton, show);
  SetInteractable(controls_.disposeButton, dispose);
}

void SingleSlotAdPanel::OnEnable() {
  SetButtonInteractable(true, false, false, false);
  SetInteractable(controls_.impressionDataButton, true);
  OnOpening();
  Subscribe(subscriptions_, QADEManager::Instance());
}

void SingleSlotAdPanel::OnDisable() {
  subscriptions_.Clear();
  if (Commons::DestroyOnExitEnabled) Dispose();
}

bool SingleSlotAdPanel::StoppedByEditor() {
  auto toasts = UIToastManager::Instance();
  return toasts && toasts->ShowToastIfEditor(std::string(Commons::SDK_EDITOR_TEXT), 3.0f);
}

std::string SingleSlotAdPanel::LoadedAdMessage(const std::optional<LoadedAdDetails>& details) {
  return "Ad Loaded.  loadedAdDetails " + (details ? details->ToString() : std::string("NULL"));
}

bool SingleSlotAdPanel::IsForThisPanel(const std::optional<std::string>& senderSlot) const {
  return GetSceneObject().ActiveInHierarchy() && !slotName_.empty() && senderSlot == slotName_;
}

void SingleSlotAdPanel::HandleEvent(const std::optional<std::string>& senderSlot, std::string_view eventName,
                                    const std::string& message, Commons::DebugUIType kind) const {
  if (!IsForThisPanel(senderSlot)) return;
  AdLogger::Info(std::string(logTag_) + ": " + std::string(eventName) + " " + message);
  Commons::ShowDebugUI(kind, message);
}

}  // namespace Qalvi::QADE::DebugMenu
