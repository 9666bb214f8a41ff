/*
 * Passes a new slot name to the label, the subclass hook and ad creation in that order, and gives
 * event handlers a common filter and report.
 */
#include "Sdk/Ads/DebugMenu/AdPanelBase.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {

void AdPanelBase::SetSlotName(std::string slotName) {
  slotName_ = std::move(slotName);
  if (slotNameLabel_) slotNameLabel_->SetText(slotName_);
  OnSlotNameSet();
  if (autoCreate_) Create();
}

bool AdPanelBase::Hears(const std::optional<std::string>& eventSlot) const {
  // Without the empty check, an event with an empty slot would match a panel that has none.
  return GetSceneObject().ActiveInHierarchy() && !slotName_.empty() && eventSlot == slotName_;
}

void AdPanelBase::Report(std::string_view eventName, const std::string& message, Commons::DebugUIType shownAs) const {
  AdLogger::Info(std::string(panelName_) + ": " + std::string(eventName) + " " + message);
  Commons::ShowDebugUI(shownAs, message);
}

}  // namespace Qalvi::QADE::DebugMenu
