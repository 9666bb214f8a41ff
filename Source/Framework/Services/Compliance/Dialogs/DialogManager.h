/*
 * Holds the typed half of the dialog flow as templates and declares the untyped rest.
 * EnqueueDialog packs options and callbacks into an opener, so no dialog object exists until its
 * turn comes. Open then builds the dialog, Setup wires its events and OpenDialog shows it. Those
 * events lead to ProcessResult or ProcessDismiss, which close the dialog and hand the remainder to
 * PostCloseDialogDelayed. _queue, _currentDialog and _holdQueue carry the state between these
 * steps, without a lock.
 */
#pragma once
// Shows the compliance dialogs one at a time: callers enqueue a dialog class with its options and
// callbacks; the head of the queue opens when nothing is on screen; a result or dismissal closes the
// dialog, and one frame later the close finishes, the caller hears of it and the queue goes on.
// Main thread; every deferred step runs on the next frame and does nothing once the manager is gone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Base/Event.h"
#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogNavigatingOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorType.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"

namespace TovelGames::Framework::Services::Compliance {

// Declarations are enough here, because the templates below only pass these objects by reference;
// DialogManager.cpp calls their members and includes the full types.
class IAnalyticsBinding;
class ILocalization;
class IPlatformLayer;

class DialogManager final : public IDialogManager {
 public:
  // Front entries come out in reverse order of arrival: with a dialog on screen, Front A followed
  // by Front B shows B first, then A. Back entries keep their order.
  enum class QueuePosition { Front, Back };

  DialogManager(std::shared_ptr<ILocalization> localization, std::shared_ptr<IPlatformLayer> platformLayer,
                std::shared_ptr<IAnalyticsBinding> analyticsBinding);
  ~DialogManager() override;
  DialogManager(const DialogManager&) = delete;
  DialogManager& operator=(const DialogManager&) = delete;

  // Null when no dialog is current. A dialog that has closed is still returned until its
  // PostCloseDialog, a frame later, so an enqueue in that gap waits. The pointer does not own the
  // dialog; do not keep it across frames.
  IDialogBase* Current() const override { return _currentDialog.get(); }
  void Initialize() override;
  void Destroy() override;
  void Dismiss() override;
  void ClearQueue() override;
  void HoldQueue() override;
  std::vector<std::string> GetQueuedDialogNames() const override;
  void SetIsPrototype(bool value) override;

  // Queues a dialog of class TDialog (default-constructible, derived from DialogAbstract). A result
  // reaches onResult and a dismissal onDismissed, each after the dialog's close; onOpened runs right
  // after it opens.
  template <class TDialog>
  void EnqueueDialog(QueuePosition position, typename TDialog::Options_t options,
                     ResultCallback<typename TDialog::Result_t> onResult, Callback onDismissed = {},
                     DialogNavigatingOptions navigating = DialogNavigatingOptions::None, Callback onOpened = {});

  // The per-dialog operations of the interface, in DialogManagerNotices.cpp, DialogManagerConsent.cpp,
  // DialogManagerPrivacy.cpp and DialogManagerTOSAgeGate.cpp.
  void EnqueuePolicyChangeDialog(std::shared_ptr<IPolicyChangeNoticeViewController> viewController,
                                 Callback onTapLink, Callback onOpen, Callback onDismiss) override;
  void EnqueueSunsetDialog(std::shared_ptr<ISunsetNoticeViewController> viewController, Callback onTapLink,
                           Callback onOpen, Callback onDismiss) override;
  void EnqueueCMPDialog(std::shared_ptr<ConsentManagement::ICMPService> service, Callback onDismiss) override;
  void EnqueueCMPSettingsDialog(std::shared_ptr<ConsentManagement::ICMPService> service, Callback onDismiss,
                                Callback onFailedToShow) override;
  void EnqueueCCPAConsentDialog(Adapter::ConsentStatus consent, ResultCallback<CCPAConsentDialogResult> onResult) override;
  void EnqueueCCPAConsentConfirmationDialog(Adapter::ConsentStatus consent,
                                            ResultCallback<CCPAConsentDialogResult> onResult) override;
  void EnqueueGDPRDialog(Adapter::ConsentStatus consent, ResultCallback<GDPRConsentDialogResult> onResult,
                         bool allowDeny) override;
  void EnqueueLoading() override;
  void EnqueueErrorDialog(ErrorType errorType, Callback onDismiss) override;
  void EnqueuePrivacySettingsDialog(bool isGDPREnabled, bool isCCPAEnabled, Adapter::ConsentStatus ccpaConsent,
                                    ResultCallback<PrivacySettingsDialogResult> onResult, bool priorityQueue) override;
  void EnqueueShowPersonalDataDialog(bool showEmailError, ResultCallback<ShowPersonalDataDialogResult> onResult,
                                     Callback onDismiss) override;
  void EnqueueShowPersonalDataConfirmationDialog(std::string email, bool showEmailError,
                                                 ResultCallback<ShowPersonalDataDialogResult> onResult,
                                                 Callback onDismiss) override;
  void EnqueueShowPersonalDataSuccessDialog(Callback onDismiss) override;
  void EnqueueDeletePersonalDataDialog(ResultCallback<Result> onResult, Callback onDismiss) override;
  void EnqueueDeletePersonalDataConfirmationDialog(ResultCallback<Result> onResult, Callback onDismiss) override;
  void EnqueueDeletePersonalDataSuccessDialog(Callback onDismiss) override;
  void EnqueueTOSDialog(bool isLegalAmendedSinceClientAccepts, ResultCallback<Result> onResult) override;
  void EnqueueAgeSelectionDialog(ResultCallback<AgeSelectionDialogResult> onResult, bool priorityQueue) override;
  void EnqueueHardAgeGateDialog(std::string userId, std::optional<std::int64_t> cooldownWillExpireAt,
                                ResultCallback<HardAgeGateDialogResult> onResult, bool priorityQueue) override;

  // Empty until the first dialog opens after Initialize, and again after Destroy.
  const stavo::Ref<DialogRootViewController>& RootViewController() const { return _rootViewController; }

 private:
  // One waiting dialog. The opener owns what is needed to show it, so dropping the entry also
  // drops the caller's callbacks. AutoDismissible is stored here because the dialog itself may not
  // exist yet.
  struct DialogQueueData {
    std::string DialogName;
    std::function<bool()> DialogOpener;
    bool AutoDismissible = false;
  };
  // Subscription ids of one dialog's events, kept so DetachHandlers can remove them. An id stays
  // empty when that event was not subscribed, as with dismiss on a class that is not dismissible.
  struct Handlers {
    std::optional<sys::SubscriptionId> result;
    std::optional<sys::SubscriptionId> dismiss;
  };
  using Alive = std::weak_ptr<const bool>;

  // Works from the type alone, as the name is needed at enqueue time, before there is an instance.
  // It cuts at the last dot just like the overload below, so both give names of the same form.
  template <class TDialog>
  static std::string SimpleName() {
    const std::string full = sys::TypeName<TDialog>();
    return full.substr(full.find_last_of('.') + 1);
  }
  static std::string SimpleName(const IDialogBase& dialog);
  static bool IsDismissible(const IDialogBase& dialog) { return dynamic_cast<const IDialogDismissible*>(&dialog) != nullptr; }

  void EnsureRootViewControllerLoaded();
  void Enqueue(DialogQueueData entry);
  void EnqueuePriority(DialogQueueData entry);
  DialogQueueData EntryFrom(const std::shared_ptr<IDialogBase>& dialog);
  void RemoveAutoDismissibleOnCurrentQueue();
  // Opens the front entry if no dialog is current or the current one is auto-dismissible;
  // otherwise the entry waits for a close.
  void DequeueImmediatelyIfNecessary();
  void DequeueNext();

  template <class TDialog>
  bool Open(const typename TDialog::Options_t& options, const ResultCallback<typename TDialog::Result_t>& onResult,
            const Callback& onDismissed, DialogNavigatingOptions navigating, const Callback& onOpened);
  template <class TDialog>
  void Setup(const std::shared_ptr<TDialog>& dialog, const typename TDialog::Options_t& options,
             const ResultCallback<typename TDialog::Result_t>& onResult, const Callback& onDismissed,
             DialogNavigatingOptions navigating);
  template <class TDialog>
  void ProcessResult(const std::shared_ptr<TDialog>& dialog, const ResultCallback<typename TDialog::Result_t>& onResult,
                     const typename TDialog::Result_t& result, const std::shared_ptr<Handlers>& handlers,
                     DialogNavigatingOptions navigating);
  template <class TDialog>
  void ProcessDismiss(const std::shared_ptr<TDialog>& dialog, const Callback& onDismissed,
                      const std::shared_ptr<Handlers>& handlers);
  template <class TDialog>
  static void DetachHandlers(TDialog& dialog, const Handlers& handlers);

  bool OpenDialog(const std::shared_ptr<IDialogBase>& dialog, const Callback& onOpened);
  static void CloseDialog(IDialogBase& dialog);
  // Finishes a close: post steps, release of the current dialog, completion, then the queue. The
  // caller must keep the dialog alive throughout and must not count on the manager existing
  // afterwards.
  void PostCloseDialog(const std::shared_ptr<IDialogBase>& dialog, const Callback& completion, bool holdQueue);
  void PostCloseDialogDelayed(const std::shared_ptr<IDialogBase>& dialog, Callback completion, bool holdQueue);
  // Has an effect only with CheckConnectivityBeforeResult set and no internet. It expects the
  // dialog to be closed already and its handlers still attached.
  bool TryHandleNavigating(const std::shared_ptr<IDialogBase>& dialog, DialogNavigatingOptions navigating);

  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IPlatformLayer> _platformLayer;
  // The front element opens next. The dialog on screen is not in here but in _currentDialog.
  std::vector<DialogQueueData> _queue;
  stavo::Ref<DialogRootViewController> _rootViewController;
  // Between Initialize and Destroy: the root view is loaded as the first dialog opens.
  bool _rootViewDue = false;
  // Remembered because it may be set before the root view exists; it is applied when the view
  // loads.
  bool _isPrototype = false;
  std::shared_ptr<IAnalyticsBinding> _analyticsBinding;
  const Core::Logging::Logger& _logger;
  // Owns the dialog from OpenDialog until PostCloseDialog, or until an auto-dismissible one gives
  // way to the next. Being set is what blocks the queue.
  std::shared_ptr<IDialogBase> _currentDialog;
  // Set by HoldQueue, read when a dialog closes, and cleared once that close has finished a frame
  // later.
  bool _holdQueue = false;
  // Expires with the manager, so deferred steps and late dialog events find it gone.
  std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

template <class TDialog>
void DialogManager::EnqueueDialog(QueuePosition position, typename TDialog::Options_t options,
                                  ResultCallback<typename TDialog::Result_t> onResult, Callback onDismissed,
                                  DialogNavigatingOptions navigating, Callback onOpened) {
  // The captures live in a std::function, which requires them to be copyable, so Options_t must be
  // copyable too. Capturing this is bounded by the queue, which the manager owns.
  DialogQueueData entry{SimpleName<TDialog>(),
                        [this, options = std::move(options), onResult = std::move(onResult),
                         onDismissed = std::move(onDismissed), navigating, onOpened = std::move(onOpened)] {
                          return Open<TDialog>(options, onResult, onDismissed, navigating, onOpened);
                        },
                        std::is_base_of_v<IAutoDismissibleDialog, TDialog>};
  if (position == QueuePosition::Front) {
    EnqueuePriority(std::move(entry));
  } else {
    Enqueue(std::move(entry));
  }
}

template <class TDialog>
bool DialogManager::Open(const typename TDialog::Options_t& options,
                         const ResultCallback<typename TDialog::Result_t>& onResult, const Callback& onDismissed,
                         DialogNavigatingOptions navigating, const Callback& onOpened) {
  // A fresh instance for each opening from the queue; only the reopening after a connection error
  // reuses one, through EntryFrom.
  auto dialog = std::make_shared<TDialog>();
  Setup(dialog, options, onResult, onDismissed, navigating);
  return OpenDialog(dialog, onOpened);
}

template <class TDialog>
void DialogManager::Setup(const std::shared_ptr<TDialog>& dialog, const typename TDialog::Options_t& options,
                          const ResultCallback<typename TDialog::Result_t>& onResult, const Callback& onDismissed,
                          DialogNavigatingOptions navigating) {
  // Done here rather than in Initialize, so the view is loaded only when a dialog is really about
  // to open. It must come before the root is handed to the dialog.
  EnsureRootViewControllerLoaded();
  dialog->SetRootViewController(_rootViewController.Get());
  // Options go in before Initialize, so the dialog can rely on them while it sets itself up.
  dialog->SetOptions(options);
  dialog->Initialize();
  dialog->RegisterLocalization(*_localization);
  // An auto-dismissible dialog gets no handlers: an onResult or onDismissed given for such a class
  // is not called, though onOpened still is. It leaves when the next entry takes its place.
  if constexpr (std::is_base_of_v<IAutoDismissibleDialog, TDialog>) {
    return;
  } else {
    // The handlers hold the dialog weakly: the queue keeps it while it matters.
    auto handlers = std::make_shared<Handlers>();
    // The dialog's events own these lambdas, so a strong pointer in them would form a cycle and
    // keep the dialog alive for good.
    const std::weak_ptr<TDialog> weak = dialog;
    const Alive alive = _lifetime;
    // The ids exist only once Subscribe returns, after the lambda has captured its state. Sharing
    // the Handlers object lets the lambda see ids that are filled in later.
    handlers->result = dialog->OnResult().Subscribe(
        [this, alive, weak, onResult, handlers, navigating](IDialogBase&, const typename TDialog::Result_t& result) {
          // The locked pointer also keeps the dialog alive while its result is processed.
          const auto target = weak.lock();
          if (!alive.expired() && target) ProcessResult(target, onResult, result, handlers, navigating);
        });
    // Compiled in only for dismissible classes; others need not have an OnDismissed event.
    if constexpr (std::is_base_of_v<IDialogDismissible, TDialog>) {
      handlers->dismiss = dialog->OnDismissed().Subscribe([this, alive, weak, onDismissed, handlers](IDialogBase&) {
        const auto target = weak.lock();
        if (!alive.expired() && target) ProcessDismiss(target, onDismissed, handlers);
      });
    }
  }
}

// Removes both subscriptions together, so a dialog that has reported a result cannot report a
// dismissal as well, or the reverse.
template <class TDialog>
void DialogManager::DetachHandlers(TDialog& dialog, const Handlers& handlers) {
  if (handlers.result) dialog.OnResult().Unsubscribe(*handlers.result);
  if constexpr (std::is_base_of_v<IDialogDismissible, TDialog>) {
    if (handlers.dismiss) dialog.OnDismissed().Unsubscribe(*handlers.dismiss);
  }
}

template <class TDialog>
void DialogManager::ProcessResult(const std::shared_ptr<TDialog>& dialog,
                                  const ResultCallback<typename TDialog::Result_t>& onResult,
                                  const typename TDialog::Result_t& result, const std::shared_ptr<Handlers>& handlers,
                                  DialogNavigatingOptions navigating) {
  // A Deferred result leaves the dialog open and its handlers attached, so another result can
  // follow. The caller hears of it on the next frame, through copies of the callback and the
  // result.
  if (result.GetResultType() == ResultType::Deferred) {
    ComplianceInvokingUtils::InvokeOnNextFrame([onResult, result] {
      if (onResult) onResult(result);
    });
    return;
  }
  CloseDialog(*dialog);
  // When offline the result is dropped. The handlers are deliberately still attached at this
  // point, so the same dialog can report again once it is reopened after the error.
  if (TryHandleNavigating(dialog, navigating)) return;
  DetachHandlers(*dialog, *handlers);
  // The completion copies the result, because the reference passed by the event need not last
  // until the next frame. DontExecuteQueueAfterDismiss turns into the hold for this one close.
  PostCloseDialogDelayed(
      dialog,
      [onResult, result] {
        if (onResult) onResult(result);
      },
      HasFlag(navigating, DialogNavigatingOptions::DontExecuteQueueAfterDismiss));
}

// Takes no navigating options: a dismissal skips the connectivity check and does not apply
// DontExecuteQueueAfterDismiss, while a pending HoldQueue still counts.
template <class TDialog>
void DialogManager::ProcessDismiss(const std::shared_ptr<TDialog>& dialog, const Callback& onDismissed,
                                   const std::shared_ptr<Handlers>& handlers) {
  if (!IsDismissible(*dialog)) throw sys::InvalidOperationException("Cannot use Dismiss operation on a Non-Dismissible Dialog.");
  // Detached before closing, so an event raised during Close does not start a second close.
  // Nothing reopens a dismissed dialog, so the handlers are not needed again.
  DetachHandlers(*dialog, *handlers);
  CloseDialog(*dialog);
  PostCloseDialogDelayed(dialog, onDismissed, false);
}

}  // namespace TovelGames::Framework::Services::Compliance
