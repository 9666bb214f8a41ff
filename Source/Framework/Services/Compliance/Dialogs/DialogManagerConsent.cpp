/*
 * Queues the consent dialogs, turning each request into an options object and a result callback
 * for EnqueueDialog. The CMP and GDPR dialogs wait at the back, while both CCPA forms go to the
 * front. With a dialog on screen, GDPR followed by CCPA therefore shows CCPA first.
 */
#include <memory>
#include <utility>

#include "Source/Framework/Services/Compliance/Dialogs/CCPAConsentDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/CMPDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/GDPRDialog.h"

namespace TovelGames::Framework::Services::Compliance {

// onDismiss is attached to the result, not to the dismissal event, and runs whatever the result
// type is, Error included.
void DialogManager::EnqueueCMPDialog(std::shared_ptr<ConsentManagement::ICMPService> service, Callback onDismiss) {
  EnqueueDialog<CMPDialog>(QueuePosition::Back, CMPDialogOptions(std::move(service), false),
                           [onDismiss = std::move(onDismiss)](const Result&) {
                             if (onDismiss) onDismiss();
                           });
}

// Each result calls one of the two callbacks: Error selects onFailedToShow, and every other type
// selects onDismiss. The one selected may be empty.
void DialogManager::EnqueueCMPSettingsDialog(std::shared_ptr<ConsentManagement::ICMPService> service,
                                             Callback onDismiss, Callback onFailedToShow) {
  EnqueueDialog<CMPDialog>(
      QueuePosition::Back, CMPDialogOptions(std::move(service), true),
      [onDismiss = std::move(onDismiss), onFailedToShow = std::move(onFailedToShow)](const Result& result) {
        const Callback& callback = result.GetResultType() == ResultType::Error ? onFailedToShow : onDismiss;
        if (callback) callback();
      });
}

void DialogManager::EnqueueCCPAConsentDialog(Adapter::ConsentStatus consent,
                                             ResultCallback<CCPAConsentDialogResult> onResult) {
  EnqueueDialog<CCPAConsentDialog>(QueuePosition::Front, CCPAConsentDialogOptions(consent, false), std::move(onResult));
}

// Uses the same dialog class as the plain consent request; only the second option differs.
void DialogManager::EnqueueCCPAConsentConfirmationDialog(Adapter::ConsentStatus consent,
                                                         ResultCallback<CCPAConsentDialogResult> onResult) {
  EnqueueDialog<CCPAConsentDialog>(QueuePosition::Front, CCPAConsentDialogOptions(consent, true), std::move(onResult));
}

// An empty onResult is accepted, since ProcessResult tests it before calling.
void DialogManager::EnqueueGDPRDialog(Adapter::ConsentStatus consent, ResultCallback<GDPRConsentDialogResult> onResult,
                                      bool allowDeny) {
  EnqueueDialog<GDPRDialog>(QueuePosition::Back, GDPRDialogOptions(consent, allowDeny), std::move(onResult));
}

}  // namespace TovelGames::Framework::Services::Compliance
