/*
 * Shows a two-button dialog drawn by the native helper and runs the matching action when a button
 * message comes back. Create makes the peer and enters the dialog in a registry under the peer's
 * handle; a message is then matched to its dialog by hash. The caller has to keep the returned
 * pointer, because the dialog leaves the registry when it is destroyed and later messages find
 * nothing.
 */
#include "Sdk/Ads/StavoQade/PlatformConfirmationDialog.h"

#include <utility>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageReceiver.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageRoutes.h"

namespace Qalvi::QADE {

namespace {

// The route delivers the type as a plain integer; this turns it into the enum the public entry
// point takes.
void ReceiveDialogMessage(const std::optional<std::string>& message, std::int32_t type) {
  PlatformConfirmationDialog::RaiseEventForNativeMessage(message,
                                                         static_cast<ConfirmationDialogNativeMessageType>(type));
}

}  // namespace

// Either action may be empty, as both are tested before they are called.
PlatformConfirmationDialog::PlatformConfirmationDialog(Action positiveAction, Action negativeAction)
    : positiveCallback_(std::move(positiveAction)), negativeCallback_(std::move(negativeAction)) {}

std::shared_ptr<PlatformConfirmationDialog> PlatformConfirmationDialog::Create(const Text& message,
                                                                               const Text& positiveText,
                                                                               Action positiveAction,
                                                                               const Text& negativeText,
                                                                               Action negativeAction) {
  // Messages can only concern a dialog once one exists.
  static const bool routed =
      (StavoQadeNativeMessageRoutes::Install(StavoQadeMessageRoute::Dialog, &ReceiveDialogMessage), true);
  // The static above is initialised once per process, so later calls to Create do not install the
  // route again. The cast only marks the variable as used.
  static_cast<void>(routed);
  std::shared_ptr<PlatformConfirmationDialog> dialog(
      new PlatformConfirmationDialog(std::move(positiveAction), std::move(negativeAction)));
  dialog->handle_ = StavoQadeNativeInterface::CreateConfirmationDialog(message, positiveText, negativeText);
  // The handle has to be set before this, since it is what the dialog is entered under and what
  // the destructor leaves with.
  dialog->registration_.Enter(dialog->handle_, dialog);
  return dialog;
}

PlatformConfirmationDialog::~PlatformConfirmationDialog() { registration_.Leave(handle_); }

void PlatformConfirmationDialog::Show() { StavoQadeNativeInterface::ShowConfirmationDialog(handle_); }

void PlatformConfirmationDialog::Dismiss() { StavoQadeNativeInterface::DismissConfirmationDialog(handle_); }

void PlatformConfirmationDialog::RaiseEventForNativeMessage(const std::optional<std::string>& message,
                                                            NativeMessageType type) {
  const auto fields = AdJson::ReadObject(message);
  if (!fields) {
    AdLogger::Warning("PlatformConfirmationDialog RaiseEventForNativeMessage() Unable to deserialize json message.");
    return;
  }
  // Checked apart from the lookup, so the log tells a message without a hash from one whose dialog
  // is already gone.
  if (fields->Find(std::string(StavoQadeNativeMessageReceiver::HASH_CODE_KEY)) == nullptr) {
    AdLogger::Warning("PlatformConfirmationDialog RaiseEventForNativeMessage() No hascode found.");
    return;
  }
  // Kept alive through its action, which may well let go of it.
  const std::shared_ptr<PlatformConfirmationDialog> dialog =
      Registry::Map().Get(StavoQadeNativeInterface::GetNativeHandle(fields));
  if (!dialog) {
    AdLogger::Warning(
        "PlatformConfirmationDialog RaiseEventForNativeMessage() Native confirmation dialog handle not found.");
    return;
  }
  // Neither case dismisses the dialog or takes it out of the registry, so a further button message
  // for a living dialog runs its action again. A code that matches neither case does nothing.
  switch (type) {
    case NativeMessageType::PositiveButton:
      if (dialog->positiveCallback_) dialog->positiveCallback_();
      break;
    case NativeMessageType::NegativeButton:
      if (dialog->negativeCallback_) dialog->negativeCallback_();
      break;
  }
}

}  // namespace Qalvi::QADE
