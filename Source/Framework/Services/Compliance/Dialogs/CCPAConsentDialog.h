/*
 * Both variants share one dialog class, one options type and one view base, with a flag in the
 * options telling them apart. The stored consent sets how the view's choice first appears. The
 * result carries no new consent value, so whoever receives Success has to work out the flipped
 * choice from the status it already knows.
 */
#pragma once
// The CCPA consent dialog, in its consent or its confirmation variant. Its only result is Success: the
// player asks to flip the data-sharing choice. Closing it is a dismissal.

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/CCPAConsentViews.h"

namespace TovelGames::Framework::Services::Compliance {

class CCPAConsentDialogOptions final : public IDialogOptions {
 public:
  CCPAConsentDialogOptions() = default;
  // Options made this way count as provided, whichever status and variant they hold.
  CCPAConsentDialogOptions(Adapter::ConsentStatus consent, bool isConfirmation)
      : _isNotEmpty(true), _consent(consent), _isConfirmation(isConfirmation) {}

  bool IsNotEmpty() const override { return _isNotEmpty; }
  // Accepts any combination of status and variant, even default-constructed options; telling those
  // apart is left to IsNotEmpty. Clearing the message drops text from an earlier check.
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }
  Adapter::ConsentStatus Consent() const { return _consent; }
  bool IsConfirmation() const { return _isConfirmation; }

 private:
  bool _isNotEmpty = false;
  // Until a status is given, the view shows the choice as not selected.
  Adapter::ConsentStatus _consent = Adapter::ConsentStatus::NoResponse;
  bool _isConfirmation = false;
};

class CCPAConsentDialogResult final : public IDialogResult {
 public:
  explicit CCPAConsentDialogResult(ResultType resultType) : _resultType(resultType) {}

  ResultType GetResultType() const override { return _resultType; }

 private:
  ResultType _resultType;
};

class CCPAConsentDialog final
    : public DialogDismissibleAbstract<CCPAConsentViewBase, CCPAConsentDialogOptions, CCPAConsentDialogResult> {
 public:
  CCPAConsentViewBase* InitializeView() override;
  std::string TrackEventName() const override;
  void Initialize() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  // Empty unless PreOpen found a view, which is why PostClose tests each id before using it.
  std::optional<sys::SubscriptionId> _toggleSubscription;
  std::optional<sys::SubscriptionId> _dismissSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
