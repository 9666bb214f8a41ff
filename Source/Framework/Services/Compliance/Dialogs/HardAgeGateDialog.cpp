/*
 * Runs the hard age gate on two view events, one for updating the age and one for the end of the
 * waiting time. Both are bound in PreOpen, released in PostClose, and told apart by the result
 * type and the expired flag.
 */
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"

#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

// Compares whole seconds: with an end of 100 the answer is false at 99 (1 left) and true from 100
// on (0 left). Without an end it is always false, so no waiting time does not count as an expired
// one.
bool HardAgeGateDialog::IsCooldownExpired() const {
  const std::optional<std::int64_t> end = Options().CooldownWillExpireAt();
  return end.has_value() && *end - Core::Time::DateTimeUtils::GetCurrentEpochSeconds() < 1;
}

HardAgeGateDialogView* HardAgeGateDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  return root ? DialogViewLayout::GetOrBuild<HardAgeGateDialogView>(*root, DialogViewSlot::HardAgeGateDialog) : nullptr;
}

void HardAgeGateDialog::Initialize() {
  DialogAbstract::Initialize();
  // Passes the end as UTC epoch seconds, or none, not a remaining length.
  if (HardAgeGateDialogView* view = View()) view->SetCooldownTimeLeftInSeconds(Options().CooldownWillExpireAt());
}

void HardAgeGateDialog::PreOpen() {
  DialogAbstract::PreOpen();
  HardAgeGateDialogView* view = View();
  if (view == nullptr) return;
  _updateSubscription.Bind(*view, &HardAgeGateDialogView::OnUpdate,
                           [this] { RaiseResult(HardAgeGateDialogResult(ResultType::Success, false)); });
  // Deferred, because the player still has to press update after the wait is over.
  _expirySubscription.Bind(*view, &HardAgeGateDialogView::OnExpired,
                           [this] { RaiseResult(HardAgeGateDialogResult(ResultType::Deferred, true)); });
}

void HardAgeGateDialog::PostClose() {
  DialogAbstract::PostClose();
  _updateSubscription.Release();
  _expirySubscription.Release();
}

}  // namespace TovelGames::Framework::Services::Compliance
