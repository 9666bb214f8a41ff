/*
 * Carries an error type from whoever queues the dialog to the view that words it. The options hold
 * the type, the dialog reads it once in Initialize, and from PreOpen to PostClose it listens for
 * the view's dismissal.
 */
#pragma once
// Tells the player that a request failed; OK dismisses it. It never delivers a result, and only its
// closing is reported.

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorType.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ErrorDialogView.h"

namespace TovelGames::Framework::Services::Compliance {

// A defaulted value still answers GetErrorType with Default, so only IsNotEmpty tells it from one
// built with ErrorType::Default.
class ErrorDialogOptions final : public IDialogOptions {
 public:
  ErrorDialogOptions() = default;
  explicit ErrorDialogOptions(ErrorType errorType) : _errorType(errorType), _isNotEmpty(true) {}

  ErrorType GetErrorType() const { return _errorType; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override {
    // Cleared so that text from an earlier check does not linger beside a true answer.
    errorMessage.clear();
    return true;
  }

 private:
  ErrorType _errorType = ErrorType::Default;
  bool _isNotEmpty = false;
};

class ErrorDialog final : public DialogDismissibleAbstract<ErrorDialogView, ErrorDialogOptions, Result> {
 public:
  std::string TrackEventName() const override { return "error"; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::OnDismiss; }
  ErrorDialogView* InitializeView() override;
  void Initialize() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  // Set only while subscribed to the view's dismiss event.
  std::optional<sys::SubscriptionId> _dismissSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
