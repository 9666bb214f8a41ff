/*
 * Runs the untyped half of the dialog flow: the queue, and the open and close steps that need no
 * knowledge of the dialog's class. DequeueNext takes the front entry and runs its opener, which
 * ends in OpenDialog. Closing has two halves: CloseDialog acts at once, while PostCloseDialog,
 * usually a frame later, frees _currentDialog, runs the caller's completion and moves the queue
 * on. While _currentDialog holds a dialog that is not auto-dismissible, an enqueue merely stores
 * its entry.
 */
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"

#include <algorithm>

#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {

DialogManager::DialogManager(std::shared_ptr<ILocalization> localization, std::shared_ptr<IPlatformLayer> platformLayer,
                             std::shared_ptr<IAnalyticsBinding> analyticsBinding)
    : _localization(std::move(localization)),
      _platformLayer(std::move(platformLayer)),
      _analyticsBinding(std::move(analyticsBinding)),
      _logger(Core::Logging::Logger::Factory::Create<DialogManager>()) {
  // The checks read the members because the parameters have already been moved from.
  if (!_localization) throw sys::ArgumentNullException("localization");
  if (!_platformLayer) throw sys::ArgumentNullException("platformLayer");
  if (!_analyticsBinding) throw sys::ArgumentNullException("analyticsBinding");
}

// Deferred steps may keep the current dialog beyond the manager and the localization: its view leaves
// the localization's list now.
DialogManager::~DialogManager() {
  if (_currentDialog) _currentDialog->UnregisterLocalization(*_localization);
}

// Keeps what follows the last dot: "A.B.Foo" gives "Foo". Without a dot, npos + 1 wraps to 0 and
// the whole name stays.
std::string DialogManager::SimpleName(const IDialogBase& dialog) {
  const std::string full = sys::DynamicTypeName(dialog);
  return full.substr(full.find_last_of('.') + 1);
}

// Loads nothing; it marks the root view as due unless one is already held.
void DialogManager::Initialize() { _rootViewDue = !_rootViewController; }

void DialogManager::EnsureRootViewControllerLoaded() {
  if (!_rootViewDue) return;
  stavo::Ref<DialogRootViewController> root = _platformLayer->LoadDialogRootView();
  if (!root) throw sys::InvalidOperationException("Compliance View CANNOT be instantiated.");
  root->SetIsPrototype(_isPrototype);
  _rootViewController = root;
  // Cleared last, so a load that throws leaves the view due and the next opening tries again.
  _rootViewDue = false;
}

// Leaves the queue and the current dialog alone. No root view loads again until Initialize marks
// it due.
void DialogManager::Destroy() {
  if (DialogRootViewController* root = _rootViewController.Get()) root->DestroyAll();
  _rootViewController = {};
  _rootViewDue = false;
}

void DialogManager::SetIsPrototype(bool value) {
  _isPrototype = value;
  if (DialogRootViewController* root = _rootViewController.Get()) root->SetIsPrototype(value);
}

void DialogManager::ClearQueue() {
  _queue.clear();
  _logger.Debug("Queue has been cleared.");
}

// Affects just the automatic advance after a close; an enqueue with nothing on screen still opens
// the front entry.
void DialogManager::HoldQueue() {
  _holdQueue = true;
  _logger.Debug("Holding dialog queue...");
}

// The dialog on screen is not listed, as its entry leaves the queue before it opens.
std::vector<std::string> DialogManager::GetQueuedDialogNames() const {
  std::vector<std::string> names;
  names.reserve(_queue.size());
  for (const DialogQueueData& entry : _queue) names.push_back(entry.DialogName);
  return names;
}

// Looks at the front entry alone; an auto-dismissible entry further back stays until it reaches
// the front.
void DialogManager::RemoveAutoDismissibleOnCurrentQueue() {
  if (_queue.empty() || !_queue.front().AutoDismissible) return;
  _queue.erase(_queue.begin());
  _logger.Debug("Removed an auto dismissible dialog from current queue.");
}

void DialogManager::Enqueue(DialogQueueData entry) {
  RemoveAutoDismissibleOnCurrentQueue();
  const std::string name = entry.DialogName;
  _queue.push_back(std::move(entry));
  _logger.Debug("Dialog '" + name + "' enqueued.");
  DequeueImmediatelyIfNecessary();
}

void DialogManager::EnqueuePriority(DialogQueueData entry) {
  RemoveAutoDismissibleOnCurrentQueue();
  const std::string name = entry.DialogName;
  _queue.insert(_queue.begin(), std::move(entry));
  _logger.Debug("Dialog '" + name + "' Priority enqueued.");
  DequeueImmediatelyIfNecessary();
}

// Reopens an existing dialog: the entry owns the instance and skips Setup, so options and event
// handlers stay as they were. onOpened is left empty, so the caller is not told of a second
// opening.
DialogManager::DialogQueueData DialogManager::EntryFrom(const std::shared_ptr<IDialogBase>& dialog) {
  return {SimpleName(*dialog), [this, dialog] { return OpenDialog(dialog, {}); },
          dynamic_cast<const IAutoDismissibleDialog*>(dialog.get()) != nullptr};
}

// An auto-dismissible dialog gives way without its close steps; the next view hides it.
void DialogManager::DequeueImmediatelyIfNecessary() {
  if (_currentDialog && dynamic_cast<const IAutoDismissibleDialog*>(_currentDialog.get()) == nullptr) return;
  _currentDialog.reset();
  DequeueNext();
}

void DialogManager::DequeueNext() {
  if (_queue.empty()) return;
  // The entry is taken out before its opener runs, since opening can call back into Enqueue and
  // change the vector. The local copy also keeps the opener's captured options alive during the
  // call.
  DialogQueueData entry = std::move(_queue.front());
  _queue.erase(_queue.begin());
  if (entry.DialogOpener()) {
    _logger.Debug("'" + entry.DialogName + "' has successfully dequeued and shown.");
  } else {
    _logger.Error("'" + entry.DialogName + "' cannot be shown because the invoker has failed.");
  }
}

bool DialogManager::OpenDialog(const std::shared_ptr<IDialogBase>& dialog, const Callback& onOpened) {
  dialog->PreOpen();
  // Set before Open, so anything enqueued from Open or the steps after it waits behind this
  // dialog.
  _currentDialog = dialog;
  dialog->Open();
  _localization->NotifyLocalizationViews();
  _analyticsBinding->TrackDialogOpened(*dialog);
  dialog->PostOpen();
  if (onOpened) onOpened();
  return true;
}

// The steps follow the dialog's class, not the way it ended: a dismissible dialog that gave a
// result also goes through PreDismiss and PostDismiss.
void DialogManager::CloseDialog(IDialogBase& dialog) {
  if (auto* dismissible = dynamic_cast<IDialogDismissible*>(&dialog)) {
    dismissible->PreDismiss();
  } else {
    dialog.PreClose();
  }
  dialog.Close();
}

void DialogManager::PostCloseDialogDelayed(const std::shared_ptr<IDialogBase>& dialog, Callback completion, bool holdQueue) {
  // The hold is read now, at the close, and kept for the next frame. With B waiting and HoldQueue
  // called, closing A leaves B queued and clears the flag, so the close after that advances
  // normally.
  bool hold = _holdQueue;
  if (holdQueue) {
    _logger.Debug("Holding Queue via inline parameter.");
    hold = true;
  }
  ComplianceInvokingUtils::InvokeOnNextFrame(
      [this, alive = Alive(_lifetime), dialog, completion = std::move(completion), hold] {
        if (alive.expired()) return;
        PostCloseDialog(dialog, completion, hold);
        // Checked again because the completion inside PostCloseDialog may have destroyed the
        // manager.
        if (!alive.expired()) _holdQueue = false;
      });
}

void DialogManager::PostCloseDialog(const std::shared_ptr<IDialogBase>& dialog, const Callback& completion, bool holdQueue) {
  auto* dismissible = dynamic_cast<IDialogDismissible*>(dialog.get());
  if (dismissible) {
    dismissible->PostDismiss();
  } else {
    dialog->PostClose();
  }
  // Freed before the completion runs, so a dialog enqueued from it can open at once. The
  // comparison spares another dialog that has become current meanwhile.
  if (_currentDialog == dialog) _currentDialog.reset();
  dialog->UnregisterLocalization(*_localization);
  dialog->Reset();
  // The completion may drop this manager (the last adapter resolved): what follows must not need it.
  const std::shared_ptr<IAnalyticsBinding> analyticsBinding = _analyticsBinding;
  const Alive alive = _lifetime;
  if (completion) completion();
  if (dismissible) analyticsBinding->TrackDialogDismissed(*dialog);
  // If the completion has already opened an ordinary dialog, this call finds it current and does
  // nothing.
  if (!alive.expired() && !holdQueue) DequeueImmediatelyIfNecessary();
}

// Returns true when the result must not be delivered. The error dialog's dismissal then puts the
// same dialog back at the front.
bool DialogManager::TryHandleNavigating(const std::shared_ptr<IDialogBase>& dialog, DialogNavigatingOptions navigating) {
  if (!HasFlag(navigating, DialogNavigatingOptions::CheckConnectivityBeforeResult) || _platformLayer->IsInternetReachable()) {
    return false;
  }
  _logger.Error("Internet is not reachable. Going back to previous dialog: " + SimpleName(*dialog));
  ComplianceInvokingUtils::InvokeOnNextFrame([this, alive = Alive(_lifetime), dialog] {
    if (alive.expired()) return;
    Callback reopen = [this, alive, dialog] {
      if (!alive.expired()) EnqueuePriority(EntryFrom(dialog));
    };
    EnqueueErrorDialog(ErrorType::ConnectionError, std::move(reopen));
    // While the closed dialog is still _currentDialog, the enqueue above merely stores the error
    // dialog; DequeueNext opens it without that check.
    DequeueNext();
  });
  return true;
}

void DialogManager::Dismiss() {
  // A local owner keeps the dialog alive after PostCloseDialog resets _currentDialog.
  const std::shared_ptr<IDialogBase> current = _currentDialog;
  if (!current) return;
  if (auto* dismissible = dynamic_cast<IDialogDismissible*>(current.get())) {
    _logger.Debug("Dismissing the Dismissible dialog: " + SimpleName(*current));
    dismissible->ForceDismiss();
    return;
  }
  _logger.Debug("Dismissing the current Dialog: " + SimpleName(*current));
  // A dialog that is not dismissible closes fully within this call: no result is reported, and a
  // pending HoldQueue does not stop the queue.
  CloseDialog(*current);
  PostCloseDialog(current, {}, false);
}

}  // namespace TovelGames::Framework::Services::Compliance
