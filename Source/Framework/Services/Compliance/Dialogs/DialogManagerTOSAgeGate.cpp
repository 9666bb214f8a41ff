/*
 * Queues the terms of service dialog and the two age dialogs. Terms always go to the front, while
 * the age dialogs let the caller choose. Options of the age dialogs are validated before they are
 * queued, but a failed check is only logged.
 */
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/AgeSelectionDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/TOSDialog.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

DialogManager::QueuePosition PositionFor(bool priorityQueue) {
  return priorityQueue ? DialogManager::QueuePosition::Front : DialogManager::QueuePosition::Back;
}

// Builds a new vector of strings, so the options own their list and changes to it do not touch the
// shared constants.
std::vector<std::string> OfferedAgeOptions() {
  const auto& offered = ComplianceServiceConsts::AgeGate::Options;
  return {offered.begin(), offered.end()};
}

}  // namespace

void DialogManager::EnqueueTOSDialog(bool isLegalAmendedSinceClientAccepts, ResultCallback<Result> onResult) {
  EnqueueDialog<TOSDialog>(QueuePosition::Front, TOSDialogOptions(isLegalAmendedSinceClientAccepts), std::move(onResult));
}

void DialogManager::EnqueueAgeSelectionDialog(ResultCallback<AgeSelectionDialogResult> onResult, bool priorityQueue) {
  AgeSelectionDialogOptions options(OfferedAgeOptions(), std::nullopt);
  // The check comes before the options are moved into the queue. Invalid options produce a warning
  // with the reason, and the dialog is enqueued all the same.
  if (std::string reason; !options.IsValid(reason)) {
    _logger.Warn("Age Selection Dialog options is invalid: '" + reason + "'");
  }
  EnqueueDialog<AgeSelectionDialog>(PositionFor(priorityQueue), std::move(options), std::move(onResult));
}

void DialogManager::EnqueueHardAgeGateDialog(std::string userId, std::optional<std::int64_t> cooldownWillExpireAt,
                                             ResultCallback<HardAgeGateDialogResult> onResult, bool priorityQueue) {
  // A missing cooldown is passed on as an empty optional, with no default put in its place.
  HardAgeGateDialogOptions options(std::move(userId), cooldownWillExpireAt);
  if (std::string reason; !options.IsValid(reason)) {
    _logger.Warn("Hard Age Gate Dialog options is invalid: '" + reason + "'");
  }
  EnqueueDialog<HardAgeGateDialog>(PositionFor(priorityQueue), std::move(options), std::move(onResult));
}

}  // namespace TovelGames::Framework::Services::Compliance
