#pragma once
// The queue that shows the compliance dialogs one at a time, with one operation per dialog the regimes
// and notices queue, so none of them needs the concrete queue. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorType.h"

namespace TovelGames::Framework::Services::ConsentManagement {
class ICMPService;
}

namespace TovelGames::Framework::Services::Compliance {

class IDialogBase;
class IPolicyChangeNoticeViewController;
class ISunsetNoticeViewController;
class AgeSelectionDialogResult;
class CCPAConsentDialogResult;
class GDPRConsentDialogResult;
class HardAgeGateDialogResult;
class PrivacySettingsDialogResult;
class Result;
class ShowPersonalDataDialogResult;

class IDialogManager {
 public:
  using Callback = std::function<void()>;
  template <class TResult>
  using ResultCallback = std::function<void(const TResult&)>;

  virtual ~IDialogManager() = default;

  // The dialog on screen, or none.
  virtual IDialogBase* Current() const = 0;
  // Readies the root view, loaded once as the first dialog opens (most starts show none, and the view
  // is a whole template); that dialog's opening throws sys::InvalidOperationException when it cannot be
  // loaded.
  virtual void Initialize() = 0;
  // Destroys the root view with everything in it, and loads none afterwards; the queue and the current
  // dialog stay.
  virtual void Destroy() = 0;
  // Closes the current dialog at once; nothing without one.
  virtual void Dismiss() = 0;
  // Empties the queue; the current dialog stays.
  virtual void ClearQueue() = 0;
  // The next close does not open the next dialog.
  virtual void HoldQueue() = 0;
  // The queued dialogs' class names, head first, without the current dialog.
  virtual std::vector<std::string> GetQueuedDialogNames() const = 0;
  // Applies to the root view, also to one still to be loaded.
  virtual void SetIsPrototype(bool value) = 0;

  // The notices, at the back, with the controller's texts. onOpen runs as the dialog opens; after its
  // close the link button's answer runs onTapLink and then onDismiss, the close button's onDismiss only.
  virtual void EnqueuePolicyChangeDialog(std::shared_ptr<IPolicyChangeNoticeViewController> viewController,
                                         Callback onTapLink, Callback onOpen, Callback onDismiss) = 0;
  virtual void EnqueueSunsetDialog(std::shared_ptr<ISunsetNoticeViewController> viewController, Callback onTapLink,
                                   Callback onOpen, Callback onDismiss) = 0;

  // Consent. The GDPR and consent-management dialogs go to the back, the CCPA ones to the front. Every
  // result of the boot consent-management dialog ends in onDismiss; the settings one ends in
  // onFailedToShow when the platform cannot show it. A CCPA dismissal reports nothing.
  virtual void EnqueueCMPDialog(std::shared_ptr<ConsentManagement::ICMPService> service, Callback onDismiss) = 0;
  virtual void EnqueueCMPSettingsDialog(std::shared_ptr<ConsentManagement::ICMPService> service, Callback onDismiss,
                                        Callback onFailedToShow) = 0;
  virtual void EnqueueCCPAConsentDialog(Adapter::ConsentStatus consent,
                                        ResultCallback<CCPAConsentDialogResult> onResult) = 0;
  virtual void EnqueueCCPAConsentConfirmationDialog(Adapter::ConsentStatus consent,
                                                    ResultCallback<CCPAConsentDialogResult> onResult) = 0;
  virtual void EnqueueGDPRDialog(Adapter::ConsentStatus consent, ResultCallback<GDPRConsentDialogResult> onResult,
                                 bool allowDeny) = 0;

  // Loading, errors, privacy settings and the personal-data screens. All go to the front but the
  // privacy settings, which go there when priorityQueue is set. The personal-data questions are
  // answered only while online: offline, the connection error comes first.
  virtual void EnqueueLoading() = 0;
  virtual void EnqueueErrorDialog(ErrorType errorType, Callback onDismiss) = 0;
  virtual void EnqueuePrivacySettingsDialog(bool isGDPREnabled, bool isCCPAEnabled, Adapter::ConsentStatus ccpaConsent,
                                            ResultCallback<PrivacySettingsDialogResult> onResult, bool priorityQueue) = 0;
  virtual void EnqueueShowPersonalDataDialog(bool showEmailError, ResultCallback<ShowPersonalDataDialogResult> onResult,
                                             Callback onDismiss) = 0;
  virtual void EnqueueShowPersonalDataConfirmationDialog(std::string email, bool showEmailError,
                                                         ResultCallback<ShowPersonalDataDialogResult> onResult,
                                                         Callback onDismiss) = 0;
  virtual void EnqueueShowPersonalDataSuccessDialog(Callback onDismiss) = 0;
  virtual void EnqueueDeletePersonalDataDialog(ResultCallback<Result> onResult, Callback onDismiss) = 0;
  // The queue stays where it is after this one's answer: the caller queues what follows.
  virtual void EnqueueDeletePersonalDataConfirmationDialog(ResultCallback<Result> onResult, Callback onDismiss) = 0;
  virtual void EnqueueDeletePersonalDataSuccessDialog(Callback onDismiss) = 0;

  // Terms of service and the UK age gate. The age dialogs go to the front when priorityQueue is set; an
  // invalid options value is logged and queued all the same.
  virtual void EnqueueTOSDialog(bool isLegalAmendedSinceClientAccepts, ResultCallback<Result> onResult) = 0;
  virtual void EnqueueAgeSelectionDialog(ResultCallback<AgeSelectionDialogResult> onResult, bool priorityQueue) = 0;
  virtual void EnqueueHardAgeGateDialog(std::string userId, std::optional<std::int64_t> cooldownWillExpireAt,
                                        ResultCallback<HardAgeGateDialogResult> onResult, bool priorityQueue) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
