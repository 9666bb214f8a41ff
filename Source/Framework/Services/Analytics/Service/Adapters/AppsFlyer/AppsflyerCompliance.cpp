/*
 * Passes the resolved consent answers on to the attribution SDK: the chain holds one integration
 * for GDPR and one for CCPA, and each makes its SDK call in OnPostApply.
 */
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsflyerCompliance.h"

#include <memory>
#include <string>

#include "Engine/Attribution/AppsFlyerPlatform.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Compliance::Integration::QalviConsentState;

}  // namespace

void AppsflyerComplianceULM::OnPostApply(const sys::Object& state) {
  stavo::AppsFlyerConsent consent;
  // Tested against the single exempt state, so an unfamiliar state counts as subject to GDPR. The
  // other consent fields keep their defaults.
  consent.isUserSubjectToGDPR = ConvertToQalviConsentState(state) != QalviConsentState::NoGDPRUser;
  stavo::AppsFlyerPlatform::Shared().SetConsentData(consent);
}

void AppsflyerComplianceCCPA::OnPostApply(bool isAccepted) {
  if (isAccepted) {
    logger().Debug("CCPA has resolved. Rolling back sharing filter for all partners.");
    stavo::AppsFlyerPlatform::Shared().SetSharingFilterForPartners({std::string()});
    return;
  }
  logger().Debug("CCPA has resolved and applying sharing filter for all partners.");
  stavo::AppsFlyerPlatform::Shared().SetSharingFilterForPartners({"all"});
}

// The GDPR integration is added ahead of the CCPA one.
void AppsflyerCompliance::SetupIntegrations() {
  AddIntegration(std::make_shared<AppsflyerComplianceULM>());
  AddIntegration(std::make_shared<AppsflyerComplianceCCPA>());
}

}  // namespace TovelGames::Framework::Services::Analytics
