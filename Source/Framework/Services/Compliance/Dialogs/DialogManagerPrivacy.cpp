/*
 * Queues the loading, error, privacy settings and personal data dialogs. All go to the front,
 * except that privacy settings go there only on request. The requests to show or delete personal
 * data reuse one dialog class per topic, with options choosing the default, confirmation or
 * success form. The default and confirmation forms check connectivity before their result is
 * delivered; the success forms do not.
 */
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/DeletePersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/LoadingDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/PrivacySettingsDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ShowPersonalDataDialog.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// With this flag an offline answer does not reach onResult: the error dialog opens, and dismissing
// it brings the same dialog back.
constexpr DialogNavigatingOptions OnlineAnswer = DialogNavigatingOptions::CheckConnectivityBeforeResult;

}  // namespace

void DialogManager::EnqueueLoading() { EnqueueDialog<LoadingDialog>(QueuePosition::Front, NoOption::Default(), {}); }

// onDismiss is tied to the dismissal event, and a result from this dialog is not reported.
// TryHandleNavigating relies on that callback to reopen the dialog that was interrupted.
void DialogManager::EnqueueErrorDialog(ErrorType errorType, Callback onDismiss) {
  EnqueueDialog<ErrorDialog>(QueuePosition::Front, ErrorDialogOptions(errorType), {}, std::move(onDismiss));
}

void DialogManager::EnqueuePrivacySettingsDialog(bool isGDPREnabled, bool isCCPAEnabled,
                                                 Adapter::ConsentStatus ccpaConsent,
                                                 ResultCallback<PrivacySettingsDialogResult> onResult,
                                                 bool priorityQueue) {
  // Only Accept becomes true; every other consent status is passed on as false.
  EnqueueDialog<PrivacySettingsDialog>(
      priorityQueue ? QueuePosition::Front : QueuePosition::Back,
      PrivacySettingsDialogOptions(isGDPREnabled, isCCPAEnabled, ccpaConsent == Adapter::ConsentStatus::Accept),
      std::move(onResult));
}

void DialogManager::EnqueueShowPersonalDataDialog(bool showEmailError,
                                                  ResultCallback<ShowPersonalDataDialogResult> onResult,
                                                  Callback onDismiss) {
  EnqueueDialog<ShowPersonalDataDialog>(QueuePosition::Front, ShowPersonalDataDialogOptions::Default(showEmailError),
                                        std::move(onResult), std::move(onDismiss), OnlineAnswer);
}

void DialogManager::EnqueueShowPersonalDataConfirmationDialog(std::string email, bool showEmailError,
                                                              ResultCallback<ShowPersonalDataDialogResult> onResult,
                                                              Callback onDismiss) {
  EnqueueDialog<ShowPersonalDataDialog>(QueuePosition::Front,
                                        ShowPersonalDataDialogOptions::Confirmation(std::move(email), showEmailError),
                                        std::move(onResult), std::move(onDismiss), OnlineAnswer);
}

// No result callback is given, so a result would close the dialog without telling the caller; a
// dismissal does reach onDismiss.
void DialogManager::EnqueueShowPersonalDataSuccessDialog(Callback onDismiss) {
  EnqueueDialog<ShowPersonalDataDialog>(QueuePosition::Front, ShowPersonalDataDialogOptions::Success(), {},
                                        std::move(onDismiss));
}

void DialogManager::EnqueueDeletePersonalDataDialog(ResultCallback<Result> onResult, Callback onDismiss) {
  EnqueueDialog<DeletePersonalDataDialog>(QueuePosition::Front, DeletePersonalDataDialogOptions::Default(),
                                          std::move(onResult), std::move(onDismiss), OnlineAnswer);
}

// After a result the queue stays put. With B waiting, onResult runs and B remains queued; if
// onResult enqueues the success dialog, that opens at once and B follows when it closes. A
// dismissal carries no such hold, so B opens next.
void DialogManager::EnqueueDeletePersonalDataConfirmationDialog(ResultCallback<Result> onResult, Callback onDismiss) {
  EnqueueDialog<DeletePersonalDataDialog>(QueuePosition::Front, DeletePersonalDataDialogOptions::Confirmation(),
                                          std::move(onResult), std::move(onDismiss),
                                          OnlineAnswer | DialogNavigatingOptions::DontExecuteQueueAfterDismiss);
}

void DialogManager::EnqueueDeletePersonalDataSuccessDialog(Callback onDismiss) {
  EnqueueDialog<DeletePersonalDataDialog>(QueuePosition::Front, DeletePersonalDataDialogOptions::Success(), {},
                                          std::move(onDismiss));
}

}  // namespace TovelGames::Framework::Services::Compliance
