/*
 * Builds the panels' load and reward messages, with absent reward fields turned into empty text by
 * EventText.
 */
#include "Sdk/Ads/DebugMenu/PanelTexts.h"

#include "Base/Format.h"

namespace Qalvi::QADE::DebugMenu {

std::string LoadedAdMessage(const std::optional<LoadedAdDetails>& details) {
  return "Ad Loaded.  loadedAdDetails " + (details ? details->ToString() : std::string("NULL"));
}

std::string CurrentRewardText(const CreditSuccessEventArgs& credit, std::string_view slotName,
                              std::string_view surfaceName) {
  // With type "coins", value "5", no validity or signature, slot "A" and surface "B", this gives
  // "coins, 5; Validity: ; ValiditySignature:  at slotname: A surface:B".
  return sys::Format("{0}, {1}; Validity: {2}; ValiditySignature: {3} at slotname: {4} surface:{5}",
                     EventText(credit.RewardType), EventText(credit.RewardValue), EventText(credit.RewardValidity),
                     EventText(credit.RewardValiditySignature), slotName, surfaceName);
}

std::string CurrentRewardLabelText(const CreditSuccessEventArgs& credit) {
  return sys::Format("{0} = {1}", EventText(credit.RewardType), EventText(credit.RewardValue));
}

}  // namespace Qalvi::QADE::DebugMenu
