/*
 * Defines what goes into the GDPR dialog, what comes out of it, and the dialog between them. The
 * options bring the consent known so far and the choice of layout; the result brings back the
 * status the player picked. The dialog holds one subscription to its view, which links the two.
 */
#pragma once
// The built-in GDPR consent dialog: one accept/decline answer, at boot with both buttons, from the
// privacy settings with the switch and "Ok". The GDPR regime reports its own funnel, so the dialog
// tracks nothing.

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/GDPRDialogView.h"

namespace TovelGames::Framework::Services::Compliance {

// Every combination is valid, an empty one too, so IsValid cannot reveal options that were never
// filled; IsNotEmpty can.
class GDPRDialogOptions final : public IDialogOptions {
 public:
  GDPRDialogOptions() = default;
  GDPRDialogOptions(Adapter::ConsentStatus consent, bool allowDeny)
      : _isNotEmpty(true), _consent(consent), _allowDeny(allowDeny) {}

  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }
  Adapter::ConsentStatus Consent() const { return _consent; }
  bool AllowDeny() const { return _allowDeny; }

 private:
  bool _isNotEmpty = false;
  // A defaulted value reads as no response, never as an acceptance.
  Adapter::ConsentStatus _consent = Adapter::ConsentStatus::NoResponse;
  bool _allowDeny = false;
};

// Two separate answers: the result type decides whether the dialog closes, the consent is what the
// caller acts on. Check the type first, since the constructor accepts any pairing.
class GDPRConsentDialogResult final : public IDialogResult {
 public:
  GDPRConsentDialogResult(ResultType resultType, Adapter::ConsentStatus consent)
      : _resultType(resultType), _consent(consent) {}

  ResultType GetResultType() const override { return _resultType; }
  Adapter::ConsentStatus Consent() const { return _consent; }

 private:
  ResultType _resultType;
  Adapter::ConsentStatus _consent;
};

class GDPRDialog final : public DialogAbstract<GDPRDialogView, GDPRDialogOptions, GDPRConsentDialogResult> {
 public:
  GDPRDialogView* InitializeView() override;
  std::string TrackEventName() const override { return {}; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::NoTracking; }
  void Initialize() override;
  void PreOpen() override;
  void PreClose() override;

 private:
  // Empty unless PreOpen found a view to subscribe to; PreClose empties it again.
  std::optional<sys::SubscriptionId> _consentSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
