/*
 * Turns the ULM adapter's configuration into one QalviConsentState and an acceptance. Apply tests
 * adapter, configuration, CMP switch and GDPR status in that order and leaves at the first answer
 * that settles the outcome. ConvertToQalviConsentState unpacks the applied state again for a
 * wrapper and logs it beside the stored acceptance.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceQalviULMIntegrationAbstract.h"

#include <string>

#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

namespace {

std::string AcceptedText(const std::optional<bool>& isAccepted) {
  if (!isAccepted) return "";
  return *isAccepted ? "True" : "False";
}

std::string StateName(QalviConsentState state) {
  switch (state) {
    case QalviConsentState::ConfigFailed:
      return "ConfigFailed";
    case QalviConsentState::GDPRUser:
      return "GDPRUser";
    case QalviConsentState::NoGDPRUser:
      return "NoGDPRUser";
  }
  // Reached for a number outside the enum, so that the log still shows it: -1 gives "-1".
  return std::to_string(static_cast<int>(state));
}

}  // namespace

// Each applied path calls SetAccepted before InvokeApplied, so the acceptance is already stored
// when the state goes out.
void ComplianceQalviULMIntegrationAbstract::Apply() {
  if (!ShouldApply()) return;
  if (!ULMAdapter) {
    logger().Debug("ULMAdapter is not available. Resolving now...");
    InvokeResolved();
    return;
  }
  const auto config = ULMAdapter->UAConfig();
  // A missing configuration is applied as a denial, unlike a missing adapter, which resolves with
  // no result at all.
  if (!config) {
    logger().Debug("ULM has failed to fetch config. Initializing Appsflyer with Consent Denied as Default.");
    SetAccepted(false);
    InvokeApplied(sys::Object(QalviConsentState::ConfigFailed));
    return;
  }
  if (!config->EnableCMPConsent()) {
    logger().Debug("CMP is not enabled. No GDPR consent data will be applied.");
    InvokeResolved();
    return;
  }
  if (config->IsGDPRUser()) {
    logger().Debug("CMP is enabled and User is subject to GDPR.");
    SetAccepted(false);
    InvokeApplied(sys::Object(QalviConsentState::GDPRUser));
    return;
  }
  logger().Debug("CMP is enabled and User is NOT subject to GDPR.");
  SetAccepted(true);
  InvokeApplied(sys::Object(QalviConsentState::NoGDPRUser));
}

QalviConsentState ComplianceQalviULMIntegrationAbstract::ConvertToQalviConsentState(const sys::Object& state) const {
  const auto* typed = state.As<QalviConsentState>();
  // This starting value is also the answer for an object of another type, so a bad state reads as
  // a denial.
  QalviConsentState value = QalviConsentState::ConfigFailed;
  if (typed == nullptr) {
    logger().Error("Invalid state conversion. Consider this like a thrown Exception!!!");
  } else {
    value = *typed;
  }
  // The order of the enum values matters here: 0 and 1 log as denied, 2 as accepted, and a value
  // such as 3 logs an error but is still returned unchanged.
  if (value == QalviConsentState::NoGDPRUser) {
    logger().Debug("ULM compliance accepted and treating like NonGDPR user. IsAccepted={0}", AcceptedText(IsAccepted()));
  } else if (static_cast<int>(value) > static_cast<int>(QalviConsentState::NoGDPRUser)) {
    logger().Error("Unhandled {0}! - IsAccepted={1}", std::string("QalviConsentState"), AcceptedText(IsAccepted()));
  } else {
    logger().Debug("ULM compliance denied: {0}={1} - IsAccepted={2}", std::string("QalviConsentState"), StateName(value),
                   AcceptedText(IsAccepted()));
  }
  return value;
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration
