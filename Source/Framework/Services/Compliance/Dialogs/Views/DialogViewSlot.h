/*
 * Numbers the screens consecutively from zero, so the number of slots follows from the last one.
 */
#pragma once
// The view objects of the compliance UI template, one per screen.

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

enum class DialogViewSlot : std::int32_t {
  LoadingDialog,
  TosDialog,
  GdprConsentDialog,
  CcpaConsentDialog,
  CcpaConsentConfirmationDialog,
  PrivacySettingsDialog,
  ShowPersonalDataDialog,
  ShowPersonalDataConfirmationDialog,
  ShowPersonalDataSuccessDialog,
  DeletePersonalDataDialog,
  DeletePersonalDataConfirmationDialog,
  DeletePersonalDataSuccessDialog,
  ErrorDialog,
  AgeSelectionDialog,
  HardAgeGateDialog,
  PolicyChangeTestDialog,
  PolicyChangeDialog,
  SunsetDialog,
};

// Holds only while SunsetDialog stays last: its value is 17, so the count is 18, and a slot added
// after it would be missed.
inline constexpr int DialogViewSlotCount = static_cast<int>(DialogViewSlot::SunsetDialog) + 1;

}  // namespace TovelGames::Framework::Services::Compliance
