#pragma once
// The texts the debug menu's full-screen panels build from the facade's events, in one place so the
// panels say them alike. Pure functions.

#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/CreditEventArgs.h"
#include "Sdk/Ads/Engine/LoadedAdDetails.h"

namespace Qalvi::QADE::DebugMenu {

// An event's text as a message shows it: the empty text for none.
inline std::string EventText(const std::optional<std::string>& text) { return text.value_or(""); }

// The surface of a panel's shows: the slot name (or the multi-slot panel's whole text) followed by
// "_SHOW_BUTTON".
inline std::string ShowButtonSurfaceName(std::string_view slotName) { return std::string(slotName) + "_SHOW_BUTTON"; }

// "Ad Loaded.  loadedAdDetails " and the details' text form, or "NULL" without details.
std::string LoadedAdMessage(const std::optional<LoadedAdDetails>& details);

// A validated reward, long: "<type>, <value>; Validity: …; ValiditySignature: … at slotname: <slot>
// surface:<surface>", and short: "<type> = <value>".
std::string CurrentRewardText(const CreditSuccessEventArgs& credit, std::string_view slotName,
                              std::string_view surfaceName);
std::string CurrentRewardLabelText(const CreditSuccessEventArgs& credit);

}  // namespace Qalvi::QADE::DebugMenu
