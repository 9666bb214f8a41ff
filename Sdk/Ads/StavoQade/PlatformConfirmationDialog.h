#pragma once
// The yes/no dialog that the native platform helper draws, with the message and button texts its
// maker gave. Show and Dismiss go to the helper's dialog peer. The helper answers a shown dialog with
// one button message (frame phase 4), which runs the positive or negative action; the dialog stays
// registered after Dismiss, so a button pressed late still runs its action.
//
// Ownership: the maker keeps the dialog (the process-wide registry holds it weakly, so a dialog nobody
// keeps hears nothing); the dialog owns its actions. A dialog the helper could not make has the empty
// handle: nothing is registered and Show and Dismiss send nothing. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/IConfirmationDialog.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageTypes.h"

namespace Qalvi::QADE {

class PlatformConfirmationDialog final : public IConfirmationDialog {
 public:
  using NativeMessageType = ConfirmationDialogNativeMessageType;
  using Text = std::optional<std::string>;
  using Action = std::function<void()>;

  // Asks the helper for the dialog and registers it under the peer's handle.
  static std::shared_ptr<PlatformConfirmationDialog> Create(const Text& message, const Text& positiveText,
                                                            Action positiveAction, const Text& negativeText,
                                                            Action negativeAction);
  ~PlatformConfirmationDialog() override;
  PlatformConfirmationDialog(const PlatformConfirmationDialog&) = delete;
  PlatformConfirmationDialog& operator=(const PlatformConfirmationDialog&) = delete;

  void Show() override;
  void Dismiss() override;

  // The entry point of the helper's button messages: a JSON object text naming the dialog by its
  // "hashCode". A text that is no JSON object, one without "hashCode" and one naming no registered
  // dialog are each dropped with their warning.
  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, NativeMessageType type);

 private:
  using Registry = NativeAdRegistry<PlatformConfirmationDialog>;

  PlatformConfirmationDialog(Action positiveAction, Action negativeAction);

  NativeHandle handle_;
  Action positiveCallback_;
  Action negativeCallback_;
  Registry registration_;
};

}  // namespace Qalvi::QADE
