/*
 * Describes the privacy menu's input, its answer and the dialog that joins them. The options say
 * which regimes apply and how the CCPA choice stands, and the result names the route the player
 * chose. Choosing and closing travel by separate events, so a listener for results alone does not
 * learn of a dismissal.
 */
#pragma once
// The menu of the player's privacy choices: a pressed button is reported as its route, the close
// button as a dismissal. The consent buttons show only for the regimes that apply.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogRouteNames.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/PrivacySettingsDialogView.h"

namespace TovelGames::Framework::Services::Compliance {

// The flags are taken as given and not checked against each other: (false, true, true) means no
// GDPR button, a CCPA button and an accepted CCPA consent, while (false, false, true) is valid
// too.
class PrivacySettingsDialogOptions final : public IDialogOptions {
 public:
  PrivacySettingsDialogOptions() = default;
  PrivacySettingsDialogOptions(bool isGDPREnabled, bool isCCPAEnabled, bool isCCPAConsentSelected)
      : _isGDPREnabled(isGDPREnabled),
        _isCCPAEnabled(isCCPAEnabled),
        _isCCPAConsentSelected(isCCPAConsentSelected),
        _isNotEmpty(true) {}

  bool IsGDPREnabled() const { return _isGDPREnabled; }
  bool IsCCPAEnabled() const { return _isCCPAEnabled; }
  // The player's CCPA consent is an acceptance.
  bool IsCCPAConsentSelected() const { return _isCCPAConsentSelected; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }

 private:
  bool _isGDPREnabled = false;
  bool _isCCPAEnabled = false;
  bool _isCCPAConsentSelected = false;
  // Separates options built with all three flags false from a defaulted value, which reads the
  // same otherwise.
  bool _isNotEmpty = false;
};

// The route has a meaning only beside the result type; the dialog itself sends routes with
// Success.
class PrivacySettingsDialogResult final : public IDialogResult {
 public:
  PrivacySettingsDialogResult(ResultType resultType, DialogRouteNames dialogRouteName)
      : _resultType(resultType), _dialogRouteName(dialogRouteName) {}

  ResultType GetResultType() const override { return _resultType; }
  DialogRouteNames DialogRouteName() const { return _dialogRouteName; }

 private:
  ResultType _resultType;
  DialogRouteNames _dialogRouteName;
};

// Sets no TrackingOptions of its own, so the base class's apply along with the event name given
// here.
class PrivacySettingsDialog final
    : public DialogDismissibleAbstract<PrivacySettingsDialogView, PrivacySettingsDialogOptions,
                                       PrivacySettingsDialogResult> {
 public:
  std::string TrackEventName() const override { return "privacy_settings"; }
  PrivacySettingsDialogView* InitializeView() override;
  void Initialize() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  // One id per view event, kept apart because each must be returned to the event that issued it.
  std::optional<sys::SubscriptionId> _routeSubscription;
  std::optional<sys::SubscriptionId> _dismissSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
